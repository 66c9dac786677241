// Evaluation speed and a fingerprint of its results: positions from seeded random games (captures
// preferred, so the games reach endgames too) are evaluated; the program prints evaluations per
// second and a checksum over every term, so a faster evaluation can be checked for equal output.
//   eval            20000 games' worth of positions
//   eval GAMES      another number of games
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/evaluation.h"
#include "engine/movegen.h"
#include "engine/notation.h"

namespace {

struct Lcg {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
};

std::vector<Board> CollectPositions(int games) {
    std::vector<Board> positions;
    Lcg rng;
    for (int g = 0; g < games; ++g) {
        Board board;
        for (int ply = 0; ply < 160; ++ply) {
            MoveList list;
            GenerateLegal(board, list);
            if (list.count == 0) break;
            std::vector<Move> captures;
            for (const Move& m : list)
                if (!board.At(m.To()).IsEmpty()) captures.push_back(m);
            const bool takeCapture = !captures.empty() && rng.Next() % 3 != 0;
            const Move move =
                takeCapture ? captures[rng.Next() % captures.size()] : list[rng.Next() % list.count];
            const DetailedMove detailed(board, move);
            board.MakeMove(detailed);
            positions.push_back(board);
            if (board.GetMaterial(0).OnlyKing() && board.GetMaterial(1).OnlyKing()) break;
        }
    }
    return positions;
}

uint64_t Mix(uint64_t h, int64_t v) {
    return (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ull;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 20000;
    const std::vector<Board> positions = CollectPositions(games);
    // Every public term, both colours, to fingerprint the results.
    uint64_t h = 0xCBF29CE484222325ull;
    Evaluator eval;
    for (const Board& board : positions) {
        const Board* b = &board;
        h = Mix(h, eval.EvaluatePosition(b));
        h = Mix(h, eval.LastHangingCount());
        h = Mix(h, eval.LastTrappedFlag());
        h = Mix(h, eval.EndgameFlag());
        h = Mix(h, EvaluateMaterialToMove(b));
        for (int c = 0; c < 2; ++c) {
            h = Mix(h, eval.EvalPiecePlacement(b, c));
            h = Mix(h, eval.EvalPieces(b, c));
            h = Mix(h, eval.EvalPawns(b, c));
            h = Mix(h, EvalCastleStatus(b, c));
            h = Mix(h, eval.EvalKingSafety(b, c));
            h = Mix(h, IsWinningEndgame(b, c));
        }
        h = Mix(h, eval.EvalHangingPieces(b, b->SideToMove()));
    }
    // Timing: the search's own call, EvaluatePosition with the material balance.
    const auto start = std::chrono::steady_clock::now();
    int64_t sum = 0;
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round)
        for (const Board& board : positions)
            sum += EvaluateMaterialToMove(&board) + eval.EvaluatePosition(&board);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(positions.size()) * kRounds;
    std::printf("positions: %zu\nchecksum: %016llx\nsum: %lld\nevaluations/s: %.0f\nns/evaluation: %.1f\n",
                positions.size(), static_cast<unsigned long long>(h), static_cast<long long>(sum),
                n / seconds, seconds * 1e9 / n);
    return 0;
}
