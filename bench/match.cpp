// Strength for the record: the engine at a fixed time per move against an external UCI engine
// (Debian's stockfish) held back by its skill level or by a node count, over varied openings,
// both colours. Never part of the tests.
//   match [GAMES] [SECONDS] [skill N | nodes N | time 0] [ENGINE [ARGUMENTS...]]
// Both sides have the same time per move (`time 0`: no other limit, e.g. for gnuchess --uci).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/search.h"
#include "tools/bookgen/uci_engine.h"

namespace {

// Plays a match between the engine and an external UCI program and prints each game's result and
// the final score. The opponent is started once; every game then replays a short opening and lets
// the two sides move in turn until Outcome reports an end. Board, history and UCI move text
// describe the same game, so the play lambda advances them together. RealHost serves the engine as
// pump, clock and timer service for a single move.
const char* const kOpenings[] = {
    "e4 e5 Nf3 Nc6 Bb5 a6", "e4 e5 Nf3 Nc6 Bc4 Bc5", "e4 c5 Nf3 d6 d4 cxd4",    "e4 c5 Nf3 Nc6 d4 cxd4",
    "e4 e6 d4 d5 Nc3 Nf6",  "e4 c6 d4 d5 e5 Bf5",    "e4 d5 exd5 Qxd5 Nc3 Qa5", "e4 e5 Nf3 Nf6 Nxe5 d6",
    "d4 d5 c4 e6 Nc3 Nf6",  "d4 d5 c4 c6 Nf3 Nf6",   "d4 Nf6 c4 e6 Nc3 Bb4",    "d4 Nf6 c4 g6 Nc3 Bg7",
    "d4 Nf6 c4 c5 d5 e6",   "d4 f5 g3 Nf6 Bg2 e6",   "c4 e5 Nc3 Nf6 Nf3 Nc6",   "Nf3 d5 g3 Nf6 Bg2 c6",
};

// Wall-clock host: the search's one-second timer fires from the pump, as in the program.
struct RealHost : EventPump, SecondsClock, TimerService {
    using Clock = std::chrono::steady_clock;
    struct Timer {
        Clock::time_point next;
        std::chrono::milliseconds period;
        std::function<void()> tick;
    };
    std::vector<std::pair<int, Timer>> timers;
    // Runs at most one due timer per call, so several due timers need several calls.
    PumpResult PumpOne() override {
        const auto now = Clock::now();
        for (auto& [id, t] : timers)
            if (now >= t.next) {
                // Counting from the due time, not from now, keeps the rhythm: with a 1000 ms
                // period and a first pump at 2500 ms, this call and the next both fire, leaving
                // next at 3000 ms.
                t.next += t.period;
                // The copy keeps the callback alive if it stops its own timer, which erases the
                // entry. Returning straight after the call means the loop never continues over a
                // changed vector.
                auto tick = t.tick;
                tick();
                return PumpResult::Dispatched;
            }
        return PumpResult::Nothing;
    }
    void PostClose() override {}
    // Counts from the steady clock's own epoch, so only differences between readings mean
    // anything.
    int64_t NowSeconds() override {
        return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    }
    bool StartTimer(int id, unsigned periodMs, std::function<void()> onTick) override {
        timers.push_back({id, Timer{Clock::now() + std::chrono::milliseconds(periodMs),
                                    std::chrono::milliseconds(periodMs), std::move(onTick)}});
        return true;
    }
    // Removes every entry with this id, because StartTimer appends without looking for duplicates.
    void StopTimer(int id) override {
        std::erase_if(timers, [id](const auto& t) { return t.first == id; });
    }
};

// 1 White wins, 0 Black wins, -1 drawn, 2 not over.
int Outcome(const Board& board, const GameHistory& history, int plies) {
    MoveList legal;
    // Tested before the ply limit, so a mate on ply 300 still counts as a win. The side to move is
    // the one mated: White to move gives 0.
    if (GenerateLegal(board, legal) == 0)
        return board.NotInCheck() ? -1 : (board.SideToMove() == WHITE ? 0 : 1);
    if (history.RepetitionCount(board) >= 3 || plies >= 300) return -1;
    // Judged for each side alone: bishop against knight is drawn, while two knights against a bare
    // king play on.
    bool material = false;
    for (int c : {0, 1}) {
        const Material& m = board.GetMaterial(c);
        material |=
            m.Count(PAWN) + m.Count(ROOK) + m.Count(QUEEN) > 0 || m.Count(KNIGHT) + m.Count(BISHOP) > 1;
    }
    return material ? 2 : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 32;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 1;
    const std::string limitKind = argc > 3 ? argv[3] : "skill";
    const int limitValue = argc > 4 ? std::atoi(argv[4]) : 3;
    const std::string enginePath = argc > 5 ? argv[5] : "/usr/games/stockfish";
    UciEngine opponent;
    // The min keeps the start of the range from passing its end when fewer arguments are given;
    // the list is then empty.
    const std::vector<std::string> engineArgs(argv + std::min(argc, 6), argv + argc);
    if (!opponent.Start(enginePath, engineArgs)) {
        std::fprintf(stderr, "match: cannot start %s\n", enginePath.c_str());
        return 1;
    }
    opponent.Ask("uci", "uciok");
    opponent.Send("setoption name Threads value 1");
    opponent.Send("setoption name Hash value 16");
    if (limitKind == "skill") opponent.Send("setoption name Skill Level value " + std::to_string(limitValue));
    opponent.Ask("isready", "readyok");
    // Any kind other than "nodes" plays by time, and its value only holds the place before the
    // engine path.
    const std::string go = limitKind == "nodes" ? "go nodes " + std::to_string(limitValue)
                                                : "go movetime " + std::to_string(seconds * 1000);
    double score = 0;
    int wins = 0, draws = 0, losses = 0;
    for (int game = 0; game < games; ++game) {
        const int ours = game % 2 == 0 ? WHITE : BLACK;
        Board board;
        GameHistory history;
        std::string moves;
        int plies = 0;
        // The UCI text and DetailedMove are made from the board before the move, while the history
        // receives the board after it.
        auto play = [&](const Move& m) {
            if (!moves.empty()) moves.push_back(' ');
            moves.append(MoveToUci(m));
            const DetailedMove dm(board, m);
            board.MakeMove(dm);
            history.Push(board, dm);
            ++plies;
        };
        // Games 0 and 1 share an opening with colours swapped, games 2 and 3 take the next; 32
        // games use all 16 once from each side.
        std::string opening = kOpenings[(game / 2) % std::size(kOpenings)];
        for (size_t at = 0; at < opening.size();) {
            const size_t end = opening.find(' ', at);
            const std::string san =
                opening.substr(at, end == std::string::npos ? std::string::npos : end - at);
            play(SanToMove(board, board.SideToMove(), san));
            at = end == std::string::npos ? opening.size() : end + 1;
        }
        opponent.Send("ucinewgame");
        int outcome;
        while ((outcome = Outcome(board, history, plies)) == 2) {
            Move move;
            if (board.SideToMove() == ours) {
                // Declared before the engine, so it outlives it; a new host each move starts with
                // no timers.
                RealHost host;
                EngineHost wiring{&host, &host, &host, nullptr, nullptr, nullptr};
                SearchEngine engine(wiring);
                SearchResult result;
                move = engine.Think(board, history, SearchLimit(LIMIT_SECONDS, seconds, 0), false, result);
            } else {
                opponent.Send("position startpos moves " + moves);
                const std::vector<std::string> lines = opponent.Ask(go, "bestmove");
                const std::string& last = lines.back();
                // "bestmove " is nine characters: in "bestmove e2e4 ponder e7e5" the next space is
                // at 13, giving the four characters "e2e4". Without a ponder move the count is
                // huge and substr takes the rest.
                move = UciToMove(board, last.size() > 9 ? last.substr(9, last.find(' ', 9) - 9) : "");
            }
            if (move.IsNull()) break;
            play(move);
        }
        // Comparing outcome with ours relies on WHITE being 1 and BLACK 0. A game broken off by a
        // null move still has outcome 2 and scores half a point.
        const double points = outcome == -1 ? 0.5 : outcome == ours ? 1.0 : outcome == 2 ? 0.5 : 0.0;
        score += points;
        (points == 1 ? wins : points == 0 ? losses : draws)++;
        std::printf("game %d (%s, %s): %s after %d plies\n", game + 1, ours == WHITE ? "White" : "Black",
                    opening.c_str(),
                    points == 1   ? "won"
                    : points == 0 ? "lost"
                                  : "drawn",
                    plies);
        std::fflush(stdout);
    }
    std::printf("score: %.1f / %d (won %d, drawn %d, lost %d) against %s %s %d, %d s a move\n", score, games,
                wins, draws, losses, enginePath.c_str(), limitKind.c_str(), limitValue, seconds);
    return 0;
}
