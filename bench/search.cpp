// Search speed: fixed-depth searches over middlegame positions, with nodes, time, nodes per
// second and the time to each depth; or one position, printed as "name: value" lines.
//   search                 the whole set, depths 1 to 6
//   search FEN PLIES       one position
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/notation.h"
#include "engine/search.h"
#include "middlegame_set.h"

namespace {

// Times fixed-depth searches and reports nodes, speed, best move and score. Each measurement goes
// through Search, which returns a Run; main either prints one for a given position or walks the
// shared middlegame set, searching every depth in turn.
double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Run {
    Move move;
    SearchResult result;
    int64_t nodes = 0;
    double seconds = 0;
};

// Each call builds its own engine and an empty history. Both exist before the clock starts, so the
// time covers Think alone.
Run Search(const Board& board, int plies) {
    EngineHost host;  // no pump, no timers: the search alone
    SearchEngine engine(host);
    GameHistory history;
    Run run;
    const auto start = std::chrono::steady_clock::now();
    run.move = engine.Think(board, history, SearchLimit(LIMIT_PLIES, plies, 0), false, run.result);
    run.seconds = Seconds(std::chrono::steady_clock::now() - start);
    run.nodes = engine.Nodes();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    // Only exactly two arguments select the single position; any other number runs the whole set.
    if (argc == 3) {
        Board board;
        if (!SetFen(board, argv[1])) {
            std::fprintf(stderr, "search: bad FEN\n");
            return 1;
        }
        const Run run = Search(board, std::atoi(argv[2]));
        // A null move has no SAN, so it is printed as "(none)".
        std::printf("move: %s\n", run.move.IsNull() ? "(none)" : MoveToSan(board, run.move).c_str());
        std::printf("score: %d\ncode: %d\ndepth: %d\nnodes: %lld\n", run.result.value, run.result.code,
                    run.result.lastDepth, static_cast<long long>(run.nodes));
        return 0;
    }
    constexpr int kDepth = 6;
    int64_t totalNodes = 0;
    double totalSeconds = 0;
    for (const char* fen : kMiddlegameSet) {
        Board board;
        SetFen(board, fen);
        std::printf("%s\n  time to depth:", fen);
        Run last;
        for (int d = 1; d <= kDepth; ++d) {
            // Each depth is a separate search, and last is overwritten, so after the loop it holds
            // depth 6.
            last = Search(board, d);
            std::printf(" %d:%.3fs", d, last.seconds);
        }
        // The totals take in the depth 6 searches only; the times of depths 1 to 5 are printed but
        // not added.
        totalNodes += last.nodes;
        totalSeconds += last.seconds;
        std::printf("\n  depth %d: nodes %lld, time %.3f s, %.0f nodes/s, best %s, score %d\n", kDepth,
                    static_cast<long long>(last.nodes), last.seconds, last.nodes / last.seconds,
                    MoveToSan(board, last.move).c_str(), last.result.value);
    }
    std::printf("total: nodes %lld, time %.3f s, %.0f nodes/s\n", static_cast<long long>(totalNodes),
                totalSeconds, totalNodes / totalSeconds);
    return 0;
}
