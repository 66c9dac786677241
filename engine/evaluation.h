#pragma once
// Static evaluation, in units where a pawn is 64, always from the side to move's view. The search
// adds the material balance and the positional sum. Every term only reads the board.
#include "engine/board.h"

int EvaluatePosition(const Board* board);  // also sets the endgame flag
int EvaluateMaterial(const Board* board, int colour);
int EvaluateMaterialToMove(const Board* board);
int IsEndgame(const Board* board, int colour);
int IsWinningEndgame(const Board* board, int colour);
int EvalPiecePlacement(const Board* board, int colour);
int EvalPieces(const Board* board, int colour);

// Structural terms.
int EvalPawns(const Board* board, int colour);
int EvalCastleStatus(const Board* board, int colour);
int EvalKingSafety(const Board* board, int colour);
int EvalHangingPieces(const Board* board, int colour);  // for the side to move only
int IsHanging(const Board* board, int square, int pieceType);
int IsPassedPawn(const Board* board, int square, int fromRank, int toRank, int searchColour, int frameColour);
int SquareDistance(int a, int b);

// Engine-wide results of the last evaluation, shared by nested searches. The endgame flag belongs
// to the position last evaluated; the hanging results to the last EvalHangingPieces.
int EndgameFlag();
void SetEndgameFlag(int flag);
int LastHangingCount();
int LastTrappedFlag();
