#pragma once
// The rules of the position set-up dialog: how many pieces of a kind one side may have, which
// palette button places which piece, trimming a position to the limits, and the texts that say
// why a set-up position cannot be played.
#include "engine/board.h"
#include "engine/position.h"

// Palette buttons: the eraser, then each colour's king, queen, bishop, knight, rook and pawn at
// 2010 + 10 x colour + their place in that order (colour 0 Black, 1 White).
constexpr int ID_SETUP_ERASER = 2008;
constexpr int kPaletteFirstId = 2010;
constexpr int kPaletteTypes[6] = {KING, QUEEN, BISHOP, KNIGHT, ROOK, PAWN};

// One side's limit for a piece type: 8 pawns, 2 knights, bishops and rooks, 1 queen and king.
int SetupLimit(int type);
int PaletteButtonId(int colour, int type);
// The piece a palette button places: the empty piece for the eraser, the off-board marker for
// any other id (nothing to place).
Piece PaletteButtonPiece(int id);

// For each colour and type: the count has reached the limit.
struct PaletteFill {
    bool full[2][7] = {};
};
// Empties every square, in the order a8, b8, ... h1, that holds a piece beyond its limit, so the
// first pieces in that order stay.
PaletteFill TrimToLimits(Board& board);

// What the user is told when a set-up position cannot be played.
const char* SetupErrorText(PositionError error);
// The dialog's check: exactly one king per side first (Black's counted first), then the rest of
// the position's rules with the side to move from the side-to-move box.
PositionError CheckSetupPosition(const Board& board, bool blackToMove);
