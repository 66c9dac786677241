#pragma once
// The move generator. Outside check it lists every pseudo-legal move of the side to move:
// castling first, then each piece of the piece list in slot order, each piece's destinations in
// their fixed order, promotions as queen, rook, bishop, knight. In check it lists evasions only.
// The order is a data contract: the opening books store moves as indexes into it.
#include "engine/board.h"
#include "engine/move.h"

// Room for any list this generator can make: at most sixteen pieces, none with more than 27
// destinations (a pawn's three become twelve promotions), plus two castlings. No legal position
// has more than 218 legal moves.
constexpr int kMaxMoves = 416;

// A fixed-size move list that lives on the stack. Its slots are left unset until written: the
// search makes one per node, and setting every slot to the null move each time costs more than
// generating them.
struct MoveList {
    MoveList() {}
    union {
        Move moves[kMaxMoves];
    };
    int count = 0;

    const Move* begin() const { return moves; }
    const Move* end() const { return moves + count; }
    int size() const { return count; }
    const Move& operator[](int i) const { return moves[i]; }
};

class MoveGenerator {
public:
    explicit MoveGenerator(const Board* board) : m_board(board) {}

    // Writes the moves into out (room for kMaxMoves) and returns their number. In check this is
    // GenerateEvasions and capturesOnly is ignored; captures-only still lists every promotion and
    // en passant.
    int Generate(Move* out, bool capturesOnly = false);
    int Generate(MoveList& list, bool capturesOnly = false) {
        list.count = Generate(list.moves, capturesOnly);
        return list.count;
    }
    // The replies to a check (the side to move must be in check).
    int GenerateEvasions(Move* out);
    // Appends one move to the list being written.
    void Append(Square from, Square to, int promotion);

private:
    template <bool capturesOnly>
    int GenerateMoves(Move* out);
    void AppendPromotions(Square from, Square to);
    void AppendPawnMove(Square from, Square to);

    const Board* m_board;
    Move* m_out = nullptr;
    int m_count = 0;
};

// True when moving the piece on from to to would uncover an attack on its own king along a pin.
bool ExposesKing(const Board& board, Square from, Square to);

// Sorts moves by keys, largest first, with the engine's Shell sort. It is not stable in general;
// equal keys are only never exchanged with each other.
void SortByKeys(Move* moves, int* keys, int n);

// The generator's moves that do not leave the mover's king attacked.
int GenerateLegal(const Board& board, MoveList& list);
// True when the move is one the generator lists and leaves the mover's king safe.
bool IsLegal(const Board& board, const Move& move);
