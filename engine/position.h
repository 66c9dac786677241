#pragma once
// The one check every position from outside passes (FEN text, position files, saved slots and
// games, the set-up dialog) before the engine plays on it.
#include "engine/board.h"

enum class PositionError {
    None,
    KingCount,        // not exactly one king per side
    TooManyPieces,    // more than 16 pieces of one side
    PawnOnEdgeRank,   // a pawn on the first or last rank
    OpponentInCheck,  // the side not to move stands in check
    BadPiece,         // a cell holds the off-board marker
};

// A short English description of the error, for messages and logs.
const char* PositionErrorText(PositionError error);

// Takes a board whose cells, side to move, castle statuses and double-step squares have been
// written. A valid position gets its castle statuses cut down to what the kings and rooks allow,
// keeps the opponent's double-step square only when that pawn really stands there after a double
// step, and is rebuilt. An invalid one is left exactly as it was given.
PositionError ValidatePosition(Board& board);
