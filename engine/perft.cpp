/*
 * Counts leaves by recursing on one shared board, which each level restores before trying its next
 * move.
 */
#include "engine/perft.h"

#include "engine/hot_path.h"
#include "engine/make_move_inline.h"
#include "engine/movegen.h"

KORV_HOT_PATH uint64_t Perft(Board& board, int depth) {
    MoveList moves;
    const int n = MoveGenerator(&board).Generate(moves);
    const int mover = board.SideToMove();
    uint64_t nodes = 0;
    for (int i = 0; i < n; ++i) {
        UndoMove undo(board, moves[i]);
        board.PlayMove(undo);
        // Legality is tested after the move, for the side that made it. Depth 0 counts like depth
        // 1.
        if (!board.KingAttacked(mover)) nodes += depth <= 1 ? 1 : Perft(board, depth - 1);
        board.TakeBack(undo);
    }
    return nodes;
}
