/*
 * Sets up a position and recomputes what follows from its cells: piece lists, king squares,
 * material, file counts, bit sets, hash and attack table. The setup methods write cells, side and
 * castle statuses first and finish with Rebuild, which fills the lists before it calls the helpers
 * that read them. The remaining functions answer geometric questions, compute the book key and
 * list covered squares without changing the board.
 */
#include "engine/board.h"

Board::Board() {
    for (auto& cell : m_cells) cell.Clear();
    for (auto& slot : m_slots) slot[0] = slot[1] = NoneSquare;
    m_king[0] = m_king[1] = NoneSquare;
    m_doubleStep[0] = m_doubleStep[1] = NoneSquare;
    SetInitial();
}

void Board::SetInitial() {
    m_side = WHITE;
    for (auto& cell : m_cells) cell.Clear();
    for (int file = 0; file < 8; ++file) {
        // Rows run from Black's back rank down to White's: file 4 fills squares 4, 12, 52 and 60.
        m_cells[file] = Piece::Make(kBackRank[file], BLACK);
        m_cells[8 + file] = Piece::Make(PAWN, BLACK);
        m_cells[48 + file] = Piece::Make(PAWN, WHITE);
        m_cells[56 + file] = Piece::Make(kBackRank[file], WHITE);
    }
    m_doubleStep[0] = m_doubleStep[1] = NoneSquare;
    m_castle[0] = m_castle[1] = CASTLE_BOTH;
    Rebuild();
}

void Board::Clear() {
    m_side = WHITE;
    for (auto& cell : m_cells) cell.Clear();
    m_doubleStep[0] = m_doubleStep[1] = NoneSquare;
    m_castle[0] = m_castle[1] = CASTLE_NONE;
    Rebuild();
}

void Board::Rebuild() {
    for (auto& slot : m_slots) slot[0] = slot[1] = NoneSquare;
    // King squares are reset too, so that a board without a king never points at a stale cell.
    m_king[0] = m_king[1] = NoneSquare;
    m_material[0].Clear();
    m_material[1].Clear();
    for (int file = 0; file < 10; ++file)
        for (int colour = 0; colour < 2; ++colour)
            m_pawnsOnFile[file][colour] = m_rooksOnFile[file][colour] = 0;
    int used[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        const Piece piece = m_cells[s];
        if (piece.IsEmpty()) continue;
        const int colour = piece.Colour();
        const Square square(s);
        // Positions with more than 16 pieces of a colour are refused before they get here; the
        // bound only keeps a careless caller from writing past the list.
        if (used[colour] < 16) m_slots[used[colour]++][colour] = square;
        m_material[colour].AddPiece(piece.Type());
        if (piece.Type() == KING) m_king[colour] = square;
        if (piece.Type() == PAWN) ++m_pawnsOnFile[square.File()][colour];
        if (piece.Type() == ROOK) ++m_rooksOnFile[square.File()][colour];
    }
    // The order matters: ComputeHash reads the piece lists, and covered squares depend on the
    // occupied set.
    IndexSlots();
    ComputeOccupancy();
    m_hash = ComputeHash();
    m_attacks.Clear();
    m_attacks.ComputeAll(*this, WHITE);
    m_attacks.ComputeAll(*this, BLACK);
}

// XOR makes the result independent of slot order, so a rebuilt list and one shuffled by moves
// agree. Castle statuses and double-step squares do not enter it.
uint32_t Board::ComputeHash() const {
    uint32_t hash = 0;
    for (int slot = 0; slot < 16; ++slot) {
        for (int colour : {WHITE, BLACK}) {
            const Square square = m_slots[slot][colour];
            // Captures can leave holes anywhere in a list, so an empty slot is skipped and the
            // scan goes on.
            if (square.IsValid()) hash = HashStep(hash, square, m_cells[square.Index()]);
        }
    }
    // Bit 0 is reserved for the side to move, whatever the keys left there.
    return m_side == BLACK ? hash | 1u : hash & ~1u;
}

int32_t Board::BookKey() const {
    int32_t key = 0;
    for (int slot = 0; slot < 16; ++slot) {
        const Square white = m_slots[slot][WHITE];
        const Square black = m_slots[slot][BLACK];
        if (white.IsValid()) key += white.Index() * m_cells[white.Index()].Code();
        // A sum, so slot order does not matter here either.
        if (black.IsValid()) key += black.Index() * 32 * m_cells[black.Index()].Code();
    }
    return key;
}

int Board::Direction(Square a, Square b) {
    const int ai = a.Index(), bi = b.Index();
    if (ai == bi || !a.IsValid() || !b.IsValid()) return 0;
    int step = 0;
    if (a.File() == b.File()) {
        step = 8;
    } else if (a.Row() == b.Row()) {
        // Must precede the diagonal test: squares 0 and 7 differ by 7 but share a row.
        step = 1;
    } else if (a.IsLight() != b.IsLight()) {
        return 0;
    } else {
        const int diff = Abs(ai - bi);
        // Nine goes first because 63 divides by both; squares 0 and 63 lie on a step-9 diagonal.
        if (diff % 9 == 0)
            step = 9;
        else if (diff % 7 == 0)
            step = 7;
        else
            return 0;
    }
    return ai < bi ? step : -step;
}

int Board::Between(Square a, Square b, Square* out) {
    const int step = Direction(a, b);
    int count = 0;
    if (step == 0) return 0;
    // Alignment guarantees that the steps land exactly on b. From 0 to 27 the step is 9, giving 9
    // and 18; out needs room for six squares at most.
    for (Square s = a.Plus(step); s != b; s.Advance(step)) out[count++] = s;
    return count;
}

// Full recount of the sets that Place, Vacate and the Shift methods otherwise update square by
// square.
void Board::ComputeOccupancy() {
    m_occupied = m_orthogonalSliders = m_diagonalSliders = 0;
    for (uint64_t& set : m_byCode) set = 0;
    for (int s = 0; s < 64; ++s) {
        const uint64_t bit = uint64_t{1} << s;
        const int type = m_cells[s].Type();
        if (type != EMPTY) m_byCode[m_cells[s].Code()] |= bit;
        if (type != EMPTY) m_occupied |= bit;
        // A queen belongs to both slider sets.
        if (type == ROOK || type == QUEEN) m_orthogonalSliders |= bit;
        if (type == BISHOP || type == QUEEN) m_diagonalSliders |= bit;
    }
}

void Board::IndexSlots() {
    for (auto& slot : m_slotOf) slot = 255;
    for (int colour = 0; colour < 2; ++colour) {
        // A lone piece in slot 0 leaves 0xFFFE; ChangeSlot takes the lowest set bit as the first
        // free slot.
        m_freeSlots[colour] = 0;
        for (int slot = 0; slot < 16; ++slot) {
            const Square square = m_slots[slot][colour];
            if (square.IsValid())
                m_slotOf[square.Index()] = static_cast<uint8_t>(slot);
            else
                m_freeSlots[colour] |= static_cast<uint16_t>(1u << slot);
        }
    }
}

// Squares held by the piece's own colour are included; out needs room for kMaxTargets.
int Board::AttackedSquares(Square square, Square* out) const {
    int count = 0;
    ForEachAttackedSquare(square, [&](Square t) { out[count++] = t; });
    return count;
}

void AppendSquare(Square square, Square* list, int& count) {
    list[count++] = square;
}
