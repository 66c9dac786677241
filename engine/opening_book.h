#pragma once
// The two opening books, "BOOKW" for White to move and "BOOKB" for Black to move. A book move is
// stored as an index into the generator's move list of its position, so a move is only offered
// after the index has been found inside that list and the move found legal.
#include <cstdint>
#include <span>

#include "engine/board.h"
#include "engine/book_file.h"
#include "engine/host.h"
#include "engine/move.h"

class OpeningBook {
public:
    // Seeds the engine's random sequence with `seed` (the time, in the program) and checks both
    // books; a book with the wrong version is reported once through the notifier.
    OpeningBook(std::span<const uint8_t> white, std::span<const uint8_t> black, uint32_t seed,
                EngineNotifier* notifier = nullptr);

    // A weighted random choice among the position's book moves, or the null move.
    Move Probe(const Board& board) const;
    // The position's moves of positive weight, highest first; returns how many were written.
    int List(const Board& board, Move* out, int n) const;

    const BookFile& Book(int colour) const { return colour == 1 ? m_white : m_black; }

private:
    BookFile m_white;
    BookFile m_black;
};

// Book indexes count in the move list of the position as set up afresh from its cells (pieces in
// square order), not of the board as the game reached it: the generator lists moves in piece-list
// order, which depends on the captures that led to the position, so the same position reached by
// two move orders would otherwise read different moves from one entry.
int GenerateBookMoves(const Board& board, Move* out);
// The move of a book entry, or the null move when the index lies outside the list or the move
// would leave the mover's king attacked.
Move BookMoveAt(const Board& board, int index);
