/*
 * Puts promising moves first so that a search meets them early. At ply 0 each move after the first
 * is played and evaluated; deeper down only captures and the killer move get a cheap key and are
 * swapped to the front, while the rest stay unsorted behind them.
 */
#include "engine/move_order.h"

#include <utility>

#include "engine/evaluation.h"
#include "engine/movegen.h"

void SwapMoves(Move* moves, int i, int j) {
    std::swap(moves[i], moves[j]);
}

int CaptureScore(const Board* board, const Move& move) {
    const Piece victim = board->At(move.To());
    if (victim.IsEmpty()) return 0;  // en passant lands on an empty square and counts nothing here
    const DetailedMove detailed(*board, move);
    const int them = 1 - board->SideToMove();
    if (!board->IsAttacked(move.To(), them)) return victim.Value();
    if (detailed.GetKind() != 0) return 32;
    const int see = StaticExchangeEval(*board, detailed);
    // A gain keeps its size; an even or losing exchange is squeezed near 40, so 0 gives 40 and
    // -320 gives 20.
    return see > 0 ? see : see / 16 + 40;
}

int ScoreMove(Board* board, const Move& move, const Killers& killers, Evaluator& eval) {
    int v = CaptureScore(board, move);
    if (MoveEquals(move, killers.Get(0))) v += 30;
    const DetailedMove detailed(*board, move);
    // Must be built before MakeMove, since it saves the state that UnmakeMove restores.
    const UndoMove undo(*board, move);
    board->MakeMove(detailed);
    // The opponent is to move now, so the evaluation is subtracted.
    v -= eval.EvaluatePosition(board);
    if (!board->NotInCheck()) v += 25;
    board->UnmakeMove(undo);
    return v;
}

void OrderMoves(Board* board, Move* moves, int count, int ply, const Killers& killers, Evaluator& eval) {
    if (count <= 0) return;
    int keys[kMaxMoves];
    if (ply == 0) {
        keys[0] = 1000;
        for (int k = 1; k < count; ++k) keys[k] = ScoreMove(board, moves[k], killers, eval);
        SortByKeys(moves, keys, count);
        return;
    }
    const Move killer = killers.Get(ply);
    int front = 0;
    // Stops after eight picks; later captures stay where they are.
    for (int k = 0; k < count && front < 8; ++k) {
        const Square to = moves[k].To();
        const bool isKiller = MoveEquals(moves[k], killer);
        int key;
        if (!board->At(to).IsEmpty()) {
            const int moverType = board->At(moves[k].From()).Type();
            const int victimType = board->At(to).Type();
            const int a = moverType == KING ? PieceValue(PAWN) : PieceValue(moverType);
            const int w = PieceValue(victimType);
            // A hanging victim counts in full. Otherwise an equal trade gets 30, and a difference
            // of -400 gets 5.
            if (IsHanging(board, to, victimType))
                key = w;
            else
                key = w > a ? w - a : (w - a) / 16 + 30;
            if (isKiller) key += 30;
        } else if (isKiller) {
            key = 30;
        } else {
            continue;
        }
        SwapMoves(moves, front, k);
        keys[front] = key;
        ++front;
    }
    if (front > 1) SortByKeys(moves, keys, front);
}
