#pragma once
// Move ordering for the search: a one-ply look-ahead score at the root, and at inner nodes up to
// eight promising moves (captures and the killer) brought to the front. The killer table is
// engine-wide, shared by nested searches.
#include "engine/board.h"
#include "engine/move.h"

constexpr int kKillerPlies = 20;

int ScoreMove(Board* board, const Move& move);
// The capture part of ScoreMove alone (0 for a non-capture).
int CaptureScore(const Board* board, const Move& move);
void OrderMoves(Board* board, Move* moves, int count, int ply);
void ClearKillers();
void SetKiller(const Move& move, int ply);
Move GetKiller(int ply);
void SwapMoves(Move* moves, int i, int j);
