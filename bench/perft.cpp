// Leaf-node count and speed of the move generator with make and unmake all the way down, as the
// search does it: no bulk counting at the last ply, one thread.
//   perft FEN DEPTH [--divide]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/perft.h"

// Counts the leaf nodes below a position and prints the total, speed and time. With --divide, main
// plays the first ply itself and prints a count per move; otherwise Perft does all the work.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FEN DEPTH [--divide]\n", argv[0]);
        return 2;
    }
    Board board;
    std::string fen = argv[1];
    // "startpos" skips SetFen and keeps the board as constructed.
    if (fen != "startpos" && !SetFen(board, fen)) {
        std::fprintf(stderr, "bad position: %s\n", argv[1]);
        return 2;
    }
    const int depth = std::atoi(argv[2]);
    const bool divide = argc > 3 && std::strcmp(argv[3], "--divide") == 0;
    // Also catches text that is no number, for which atoi gives 0.
    if (depth < 1) {
        std::fprintf(stderr, "depth must be at least 1\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    uint64_t total = 0;
    if (divide) {
        Move moves[kMaxMoves];
        const int n = MoveGenerator(&board).Generate(moves);
        // Saved now because MakeMove passes the turn, and the legality test below asks about the
        // side that moved.
        const int mover = board.SideToMove();
        for (int i = 0; i < n; ++i) {
            // SAN depends on the position before the move.
            const std::string san = MoveToSan(board, moves[i]);
            const UndoMove undo(board, moves[i]);
            board.MakeMove(undo);
            if (!board.KingAttacked(mover)) {
                // At depth 1 the move itself is the leaf.
                const uint64_t count = depth <= 1 ? 1 : Perft(board, depth - 1);
                std::printf("%s: %llu\n", san.c_str(), static_cast<unsigned long long>(count));
                total += count;
            }
            // Runs for rejected moves too, so each move starts from the same position.
            board.UnmakeMove(undo);
        }
    } else {
        total = Perft(board, depth);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("total: %llu\n", static_cast<unsigned long long>(total));
    std::printf("nps: %llu\n", static_cast<unsigned long long>(seconds > 0 ? total / seconds : 0));
    std::printf("seconds: %.3f\n", seconds);
    return 0;
}
