#pragma once
// Text forms: standard algebraic notation of a move (written for the log and hints, read back
// when a saved game is replayed), a plain coordinate form (read only), and one-line FEN.
// SAN is written without check or mate signs; FEN always writes the en-passant target after a
// double step and " 0 1" for the clocks.
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/move.h"
#include "engine/position.h"

// The SAN of a move on the board before it is made. Disambiguation counts every like piece that
// can reach the square, pinned ones included, so the text always reads back to the same move.
std::string MoveToSan(const Board& board, const Move& move);
// A legal move of the colour to move, or NullMove. The whole text must be used; only a check or
// mate sign and white space may follow the move.
Move SanToMove(const Board& board, int colour, std::string_view text);
// e2e4, e2-e4, e2xe4, e7e8=Q, "O-O", "O-O-O"; NullMove for anything else. Not tested for
// legality: the caller has the board.
Move ParseCoordinateMove(std::string_view text, int colour);

// Reads one FEN line into the board. A format error or an invalid position sets the stream's
// fail state and leaves the board as it was; the reason is in error when given.
std::istream& ReadFen(std::istream& in, Board& board, PositionError* error = nullptr);
std::ostream& WriteFen(std::ostream& out, const Board& board);

// The same for a string.
bool SetFen(Board& board, std::string_view fen, PositionError* error = nullptr);
std::string GetFen(const Board& board);

std::ostream& operator<<(std::ostream& out, const Move& move);
