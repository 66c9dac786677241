#pragma once
// Move ordering for the search: a one-ply look-ahead score at the root, and at inner nodes up to
// eight promising moves (captures and the killer) brought to the front.
#include <array>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/move.h"

constexpr int kKillerPlies = 20;

// One search's killer moves: per ply, the move that last refuted the line there.
class Killers {
public:
    void Clear() { m_moves.fill(Move()); }
    void Set(const Move& move, int ply) {
        if (ValidPly(ply)) m_moves[ply] = move;
    }
    Move Get(int ply) const { return ValidPly(ply) ? m_moves[ply] : Move(); }
    // The opponent played the predicted move: what stood one ply deeper is one ply nearer now.
    void ShiftDown() {
        for (int p = 0; p + 1 < kKillerPlies; ++p) m_moves[p] = m_moves[p + 1];
    }

private:
    static bool ValidPly(int ply) { return ply >= 0 && ply < kKillerPlies; }
    std::array<Move, kKillerPlies> m_moves{};
};

int ScoreMove(Board* board, const Move& move, const Killers& killers, Evaluator& eval);
// The capture part of ScoreMove alone (0 for a non-capture).
int CaptureScore(const Board* board, const Move& move);
void OrderMoves(Board* board, Move* moves, int count, int ply, const Killers& killers, Evaluator& eval);
void SwapMoves(Move* moves, int i, int j);
