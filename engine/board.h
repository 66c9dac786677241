#pragma once
// The whole position: cells, side to move, piece lists, kings, material, per-file pawn and rook
// counts, double-step squares, castle statuses, the 32-bit hash and the attack table. A plain value
// without pointers or heap memory: the search, legality tests, notation and the views copy it.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/attack_table.h"
#include "engine/geometry.h"
#include "engine/hash_keys.h"
#include "engine/move.h"
#include "engine/primitives.h"

// Castle status per colour.
enum CastleStatus : int {
    CASTLE_BOTH = 0,
    CASTLE_KING_SIDE = 1,
    CASTLE_QUEEN_SIDE = 2,
    CASTLED_KING_SIDE = 3,
    CASTLED_QUEEN_SIDE = 4,
    CASTLE_NONE = 5,
};

// Room for the squares a piece covers or reaches (a queen in the open: 27) and for the pieces
// that can reach one square (at most 19).
constexpr int kMaxTargets = 27;
constexpr int kMaxMovers = 19;

class Board {
public:
    // An empty board, then the start position.
    Board();

    void SetInitial();
    // Empty board, White to move, no castling.
    void Clear();
    // Recomputes everything derived from the cells and the side to move; the castle statuses and
    // double-step squares stay as the caller set them.
    void Rebuild();
    // Sets the side without touching the hash; rebuild afterwards.
    void SetSide(int colour) { m_side = colour; }
    void SetCastleStatus(int colour, int status) { m_castle[colour] = status; }
    void SetEnPassantSquare(int colour, Square square) { m_doubleStep[colour] = square; }
    void Assign(const Board& other) { *this = other; }

    // The 64 cells in square order, for comparing whole positions.
    const Piece* Cells() const { return m_cells; }
    Piece& At(Square square) { return m_cells[square.Index()]; }
    Piece At(Square square) const { return m_cells[square.Index()]; }
    int SideToMove() const { return m_side; }
    int Opponent() const { return OppositeColour(m_side); }
    Square PieceSlot(int colour, int slot) const { return m_slots[slot][colour]; }
    Square KingSquare(int colour) const { return m_king[colour]; }
    const Material& GetMaterial(int colour) const { return m_material[colour]; }
    int PawnsOnFile(int file, int colour) const { return m_pawnsOnFile[file][colour]; }
    int RooksOnFile(int file, int colour) const { return m_rooksOnFile[file][colour]; }
    Square EnPassantSquare(int colour) const { return m_doubleStep[colour]; }
    int CastleStatus(int colour) const { return m_castle[colour]; }
    uint32_t Hash() const { return m_hash; }
    const AttackTable& GetAttackTable() const { return m_attacks; }
    // The occupied squares as a bit set (bit n = square n), kept with the cells by every
    // operation except direct writes through At, which a Rebuild must follow.
    uint64_t Occupied() const { return m_occupied; }
    // The same for rooks and queens, and for bishops and queens, of both colours.
    uint64_t OrthogonalSliders() const { return m_orthogonalSliders; }
    uint64_t DiagonalSliders() const { return m_diagonalSliders; }
    // The squares of the colour's pieces of one type, kept the same way.
    uint64_t PieceSet(int type, int colour) const { return m_byCode[Piece::Make(type, colour).Code()]; }

    AttackWord Attacks(Square square, int colour) const { return m_attacks.Word(square, colour); }
    int AttackCount(Square square, int colour) const { return m_attacks.Count(square, colour); }
    int PawnAttacked(Square square, int colour) const { return m_attacks.PawnAttackers(square, colour); }
    // AttackCount != 0, without counting.
    bool IsAttacked(Square square, int colour) const { return m_attacks.Attacked(square, colour); }
    // True when the side to move's king has no attacker.
    bool NotInCheck() const { return !KingAttacked(m_side); }
    // True when the colour's king stands attacked; the test after a move is made is of the mover.
    bool KingAttacked(int colour) const { return m_attacks.Attacked(m_king[colour], OppositeColour(colour)); }

    // The step from a towards b when they share a file (8), a row (1) or a diagonal (7, 9), signed;
    // 0 when a equals b or they are not aligned.
    static int Direction(Square a, Square b);
    // The squares strictly between aligned a and b, from a's side; none when not aligned.
    static int Between(Square a, Square b, Square* out);
    uint32_t ComputeHash() const;
    // The opening books' bucket key: square times code over White's slots plus square times 32
    // times code over Black's.
    int32_t BookKey() const;

    // Plays a move built on this board as it stands now; returns the colour now to move. Legality
    // is the caller's: test KingAttacked of the mover afterwards.
    int MakeMove(const DetailedMove& move);
    // The same, noting in the record what UnmakeMove needs to take the move back without
    // searching the lines again; the search and perft make every move this way.
    int MakeMove(UndoMove& undo);
    // Takes back the move the record was built for, in reverse order of making; returns the hash.
    uint32_t UnmakeMove(const UndoMove& undo);
    // The same two, defined inline in engine/make_move_inline.h for the loops that make moves by
    // the million.
    inline int PlayMove(UndoMove& undo);
    inline uint32_t TakeBack(const UndoMove& undo);
    void CastleMove(Square kingNow, Square kingHome, Square rookNow, Square rookHome);
    void UpdateCastleOnRook(int colour, Square square);

    // The squares the piece on the square covers (attack table order); returns their number.
    int AttackedSquares(Square square, Square* out) const;
    // Calls visit(square) for every square the piece on the square covers, in the same order.
    template <typename Visit>
    void ForEachAttackedSquare(Square square, Visit&& visit) const;

    // Destinations of the piece on the square, in generator order; returns their number. The
    // per-piece parts with allSquares set keep squares of the piece's own colour and, for pawns,
    // give only the two diagonals.
    int TargetSquares(Square square, Square* out) const;
    int PawnTargets(Square square, Square* out, bool allSquares = false) const;
    int KnightTargets(Square square, Square* out, bool allSquares = false) const;
    int KingTargets(Square square, Square* out, bool allSquares = false) const;
    // The squares of the colour's pieces that can move to the square (pawns, knights, king, then
    // the first slider along each ray); pinned pieces included, en passant capturers not.
    int MoversTo(Square square, int colour, Square* out) const;
    // True when the piece on the square is pinned to its own king; gives the pinner and the step
    // from the pinned piece towards it.
    bool IsPinned(Square square, Square& pinnerSquare, Piece& pinner, int& direction) const;

    bool operator==(const Board&) const = default;

private:
    int FirstFreeSlot(int colour) const {
        return std::countr_zero(static_cast<uint32_t>(m_freeSlots[colour]));
    }
    // Keeps the slot index and the free-slot sets in step with the piece lists.
    void SetSlot(int colour, int slot, Square square) {
        if (square.IsValid())
            FillSlot(colour, slot, square);
        else
            FreeSlot(colour, slot);
    }
    void FillSlot(int colour, int slot, Square square) {
        m_slots[slot][colour] = square;
        m_slotOf[square.Index()] = static_cast<uint8_t>(slot);
        m_freeSlots[colour] &= static_cast<uint16_t>(~(1u << slot));
    }
    void FreeSlot(int colour, int slot) {
        m_slots[slot][colour] = NoneSquare;
        m_freeSlots[colour] |= static_cast<uint16_t>(1u << slot);
    }
    // The mover's slot change on a make: it takes the first free slot when that comes before its
    // own, else keeps its own. Written without a branch: which way it goes is a coin toss.
    void MoveSlot(int colour, Square from, Square to) {
        const int own = m_slotOf[from.Index()];
        m_slotOf[from.Index()] = 255;
        ChangeSlot(colour, own, to);
    }
    // Taking a move back: the mover returns to the first free slot at or before its current one.
    void ReturnSlot(int colour, Square now, Square home) {
        const int current = m_slotOf[now.Index()];
        m_slotOf[now.Index()] = 255;
        ChangeSlot(colour, current, home);
    }
    // The piece in slot own now stands on square and takes the first free slot if that comes
    // before own (the free set has no bit beyond 15, so a full list keeps own).
    void ChangeSlot(int colour, int own, Square square) {
        const uint32_t free = m_freeSlots[colour];
        // Bit 16 stands for "no free slot", so that the count needs no zero test.
        const int firstFree = std::countr_zero(free | 0x10000u);
        const int slot = firstFree < own ? firstFree : own;
        m_freeSlots[colour] = static_cast<uint16_t>((free | kSlotBit[own]) & ~kSlotBit[slot]);
        m_slots[own][colour] = NoneSquare;
        m_slots[slot][colour] = square;
        m_slotOf[square.Index()] = static_cast<uint8_t>(slot);
    }
    // The double-step squares, castle statuses and hash the record saved.
    void RestoreState(const UndoMove& undo) {
        for (int colour = 0; colour < 2; ++colour) {
            m_doubleStep[colour] = undo.SavedEnPassant(colour);
            m_castle[colour] = undo.SavedCastleStatus(colour);
        }
        m_hash = undo.SavedHash();
    }
    void IndexSlots();
    int Make(const DetailedMove& move, AttackJournal& journal);
    int MakeOther(const DetailedMove& move, AttackJournal& journal);
    // Takes back what the plain path of UnmakeMove does not; the side is already switched back.
    uint32_t UnmakeOther(const UndoMove& undo);
    // All ones when the piece type slides along files and rows (rook, queen), or along diagonals
    // (bishop, queen); zero otherwise.
    static constexpr uint64_t OrthogonalFill(Piece piece) { return kOrthogonalFill[piece.Type()]; }
    static constexpr uint64_t DiagonalFill(Piece piece) { return kDiagonalFill[piece.Type()]; }
    static constexpr uint32_t kSlotBit[16] = {1u << 0,  1u << 1,  1u << 2,  1u << 3, 1u << 4,  1u << 5,
                                              1u << 6,  1u << 7,  1u << 8,  1u << 9, 1u << 10, 1u << 11,
                                              1u << 12, 1u << 13, 1u << 14, 1u << 15};
    static constexpr uint64_t kOrthogonalFill[8] = {0, 0, 0, 0, ~uint64_t{0}, ~uint64_t{0}, 0, 0};
    static constexpr uint64_t kDiagonalFill[8] = {0, 0, 0, ~uint64_t{0}, 0, ~uint64_t{0}, 0, 0};
    void Place(Square square, Piece piece) {
        const uint64_t bit = SquareBit(square.Index());
        m_byCode[m_cells[square.Index()].Code()] &= ~bit;
        m_byCode[piece.Code()] |= bit;
        m_cells[square.Index()] = piece;
        m_occupied |= bit;
        m_orthogonalSliders = (m_orthogonalSliders & ~bit) | (bit & OrthogonalFill(piece));
        m_diagonalSliders = (m_diagonalSliders & ~bit) | (bit & DiagonalFill(piece));
    }
    void Vacate(Square square) {
        const uint64_t bit = SquareBit(square.Index());
        m_byCode[m_cells[square.Index()].Code()] &= ~bit;
        m_cells[square.Index()].Clear();
        m_occupied &= ~bit;
        m_orthogonalSliders &= ~bit;
        m_diagonalSliders &= ~bit;
    }
    // What a king's or rook's move from -> to changes besides the squares: the king's square and
    // the castling rights, or the rooks per file.
    void NoteKingOrRookMoved(int colour, int type, Square from, Square to) {
        if (type == KING) {
            m_king[colour] = to;
            if (m_castle[colour] != CASTLED_KING_SIDE && m_castle[colour] != CASTLED_QUEEN_SIDE)
                m_castle[colour] = CASTLE_NONE;
        } else {
            --m_rooksOnFile[from.File()][colour];
            ++m_rooksOnFile[to.File()][colour];
            UpdateCastleOnRook(colour, from);
        }
    }
    // Shift for a destination known to be empty of the piece standing on from: every set loses
    // from and gains to, or neither.
    void ShiftToEmpty(Square from, Square to, Piece piece) {
        const uint64_t bits = SquareBit(from.Index()) | SquareBit(to.Index());
        m_byCode[piece.Code()] ^= bits;
        m_cells[to.Index()] = piece;
        m_cells[from.Index()].Clear();
        m_occupied ^= bits;
        // The callers have just asked the same question: the branch goes with theirs.
        if (piece.IsSlider()) {
            m_orthogonalSliders ^= bits & OrthogonalFill(piece);
            m_diagonalSliders ^= bits & DiagonalFill(piece);
        }
    }
    // Place (to, piece) then Vacate (from) in one pass over the sets.
    void Shift(Square from, Square to, Piece piece) {
        const uint64_t fromBit = SquareBit(from.Index()), toBit = SquareBit(to.Index());
        // The piece placed may differ from the one that leaves (a promotion), and to may hold a
        // capture.
        m_byCode[m_cells[from.Index()].Code()] &= ~fromBit;
        m_byCode[m_cells[to.Index()].Code()] &= ~toBit;
        m_byCode[piece.Code()] |= toBit;
        m_cells[to.Index()] = piece;
        m_cells[from.Index()].Clear();
        m_occupied = (m_occupied | toBit) & ~fromBit;
        const uint64_t orthogonal = toBit & OrthogonalFill(piece);
        const uint64_t diagonal = toBit & DiagonalFill(piece);
        m_orthogonalSliders = ((m_orthogonalSliders & ~toBit) | orthogonal) & ~fromBit;
        m_diagonalSliders = ((m_diagonalSliders & ~toBit) | diagonal) & ~fromBit;
    }
    void ComputeOccupancy();

    Piece m_cells[64];
    int m_side = WHITE;
    Square m_slots[16][2];  // slot i of Black, slot i of White
    Square m_king[2];
    Material m_material[2];
    uint8_t m_pawnsOnFile[10][2] = {};  // files 0 and 9 stay 0 for neighbour tests at the edge
    uint8_t m_rooksOnFile[10][2] = {};
    Square m_doubleStep[2];
    int m_castle[2] = {CASTLE_NONE, CASTLE_NONE};
    uint32_t m_hash = 0;
    AttackTable m_attacks;
    uint64_t m_occupied = 0;
    uint64_t m_orthogonalSliders = 0;
    uint64_t m_diagonalSliders = 0;
    uint64_t m_byCode[16] = {};  // by piece code; the empty code's set is never read
    // Derived from the piece lists, so that make and unmake find slots without scanning: the slot
    // of the piece on each square (255 when empty) and each colour's free slots as a bit set.
    uint8_t m_slotOf[64] = {};
    uint16_t m_freeSlots[2] = {0xFFFF, 0xFFFF};
};

// The square of a set nearest to the start of a ray that ascends or descends.
inline int NearestOnRay(uint64_t set, bool ascending) {
    return ascending ? std::countr_zero(set) : 63 - std::countl_zero(set);
}

constexpr uint32_t HashStep(uint32_t hash, Square square, Piece piece) {
    return hash ^ HashKey[square.Index() * 16 + piece.Code()];
}
// The hash after a move that is about to be made on the board (call before the board changes).
uint32_t UpdateHash(const Board& board, const DetailedMove& move, uint32_t hash);

void AppendSquare(Square square, Square* list, int& count);

// ---------------------------------------------------------------------------------------------
// Inline parts that need the whole Board: they sit on the make/unmake path.

template <typename Visit>
[[gnu::always_inline]] inline void Board::ForEachAttackedSquare(Square square, Visit&& visit) const {
    const int s = square.Index();
    const Piece piece = m_cells[s];
    if (!piece.IsSlider()) {
        for (const uint8_t* t = LeaperAttackList(piece.Type(), piece.Colour(), s); *t != kEndOfList; ++t)
            visit(Square(*t));
        return;
    }
    const int type = piece.Type();
    // Each ray runs up to and including its first occupied square.
    auto ray = [&](const uint8_t* r, uint64_t mask, bool ascending) {
        const uint64_t blockers = mask & m_occupied;
        const int last = blockers ? NearestOnRay(blockers, ascending) : -1;
        for (; *r != kEndOfList; ++r) {
            visit(Square(*r));
            if (*r == last) break;
        }
    };
    if (type == BISHOP || type == QUEEN)
        for (int d = 0; d < 4; ++d) ray(DiagonalRay(s, d), DiagonalRayMask(s, d), DiagonalRayAscends(d));
    if (type == ROOK || type == QUEEN)
        for (int d = 0; d < 4; ++d)
            ray(OrthogonalRay(s, d), OrthogonalRayMask(s, d), OrthogonalRayAscends(d));
}

namespace attack_detail {
template <bool Orthogonal>
constexpr uint64_t RayMask(int square, int direction) {
    return Orthogonal ? OrthogonalRayMask(square, direction) : DiagonalRayMask(square, direction);
}
template <bool Orthogonal>
constexpr bool Ascends(int direction) {
    return Orthogonal ? OrthogonalRayAscends(direction) : DiagonalRayAscends(direction);
}
template <bool Orthogonal>
constexpr int Reverse(int direction) {
    return Orthogonal ? ReverseOrthogonal(direction) : ReverseDiagonal(direction);
}

// The squares of one ray from the square up to and including the first in walls. The far corner
// stands in when nothing blocks: its own ray in that direction is empty, so the whole ray is kept.
template <bool Orthogonal, int D>
[[gnu::always_inline]] inline uint64_t RayUpTo(int square, uint64_t walls) {
    const uint64_t mask = RayMask<Orthogonal>(square, D);
    const uint64_t blockers = mask & walls;
    const int nearest = Ascends<Orthogonal>(D) ? std::countr_zero(blockers | (uint64_t{1} << 63))
                                               : 63 - std::countl_zero(blockers | 1);
    return mask ^ RayMask<Orthogonal>(nearest, D);
}

template <bool Orthogonal>
[[gnu::always_inline]] inline uint64_t LinesUpTo(int square, uint64_t walls) {
    return RayUpTo<Orthogonal, 0>(square, walls) | RayUpTo<Orthogonal, 1>(square, walls) |
           RayUpTo<Orthogonal, 2>(square, walls) | RayUpTo<Orthogonal, 3>(square, walls);
}

// One line through the changed square c: when the nearest piece along ray D is a slider of the
// line's kind (and the stop square does not come first), its attacks on the squares of the
// opposite ray, up to the first occupied square or the stop square, go in or out.
template <int Sign, bool Orthogonal, int D, typename Journal>
[[gnu::always_inline]] inline void RelinkLine(AttackTable& table, const Board& board, int c, uint64_t sliders,
                                              uint64_t walls, Journal& journal) {
    const uint64_t mask = RayMask<Orthogonal>(c, D);
    if (!(mask & sliders)) return;
    const int first = NearestOnRay(mask & walls, Ascends<Orthogonal>(D));
    if (!((sliders >> first) & 1)) return;  // a blocker or the stop square comes first
    const Piece piece = board.At(Square(first));
    const uint64_t beyond = RayUpTo<Orthogonal, Reverse<Orthogonal>(D)>(c, walls);
    journal.NotePiece(static_cast<uint8_t>(piece.Code()), Sign < 0, beyond);
    if constexpr (Sign > 0)
        table.AddSet(piece.Colour(), piece.Type(), beyond);
    else
        table.RemoveSet(piece.Colour(), piece.Type(), beyond);
}
}  // namespace attack_detail

template <int Sign>
[[gnu::always_inline]] inline void AttackTable::ApplyLeaper(int type, int pieceColour, int square,
                                                            int colour) {
    // Fixed-length lists for pawns, knights and kings (padded with a scratch square): no loop
    // exit to mispredict on the hottest path of make and unmake.
    const uint8_t* t = PaddedLeaperAttackList(type, pieceColour, square);
    const uint32_t increment = Sign > 0 ? AttackWord::Increment(type) : 0u - AttackWord::Increment(type);
    // One column of the table, so that each square costs one load of its number and one add.
    uint32_t* column = &m_words[0][colour];
    auto at = [column](uint8_t square) -> uint32_t& { return column[size_t{square} * 2]; };
    at(t[0]) += increment;
    at(t[1]) += increment;
    if (type == PAWN) return;
    at(t[2]) += increment;
    at(t[3]) += increment;
    at(t[4]) += increment;
    at(t[5]) += increment;
    at(t[6]) += increment;
    at(t[7]) += increment;
}

template <int Sign, typename Journal>
[[gnu::always_inline]] inline void AttackTable::Touch(const Board& board, Square square, int colour,
                                                      Journal& journal) {
    const int s = square.Index();
    const Piece piece = board.At(square);
    const int type = piece.Type();
    if (!piece.IsSlider()) {
        ApplyLeaper<Sign>(type, piece.Colour(), s, colour);
        return;
    }
    const uint64_t squares = SliderCover(type, s, board.Occupied());
    journal.Note(colour, type, Sign < 0, squares);
    Apply<Sign>(colour, type, squares);
}

[[gnu::always_inline]] inline uint64_t AttackTable::SliderCover(int type, int square, uint64_t occupied) {
    using attack_detail::LinesUpTo;
    uint64_t squares = 0;
    if (type != ROOK) squares |= LinesUpTo<false>(square, occupied);
    if (type != BISHOP) squares |= LinesUpTo<true>(square, occupied);
    return squares;
}

template <typename Journal>
[[gnu::always_inline]] inline void AttackTable::MoveSlider(int colour, uint8_t pieceCode, uint64_t before,
                                                           uint64_t after, Journal& journal) {
    const int type = pieceCode & 7;
    const uint64_t lost = before & ~after, gained = after & ~before;
    journal.NotePiece(pieceCode, true, lost);
    journal.NotePiece(pieceCode, false, gained);
    Apply<-1>(colour, type, lost);
    Apply<1>(colour, type, gained);
}

// Both fix-ups look along the eight lines through the changed square: a slider found first along
// one side now reaches (Sign > 0) or no longer reaches (Sign < 0) the squares on the other side.
template <int Sign, typename Journal>
[[gnu::always_inline]] inline void AttackTable::Relink(const Board& board, Square changed, Square stop,
                                                       Journal& journal) {
    using attack_detail::RelinkLine;
    const int c = changed.Index();
    const uint64_t stopBit = SquareBit(stop.Index());
    const uint64_t walls = board.Occupied() | stopBit;
    // The stop square is never a slider to be linked through, so it leaves the slider sets.
    const uint64_t orthogonal = board.OrthogonalSliders() & ~stopBit;
    const uint64_t diagonal = board.DiagonalSliders() & ~stopBit;
    // Only sliders that reach the square can be linked through it, and its words tell whether
    // any do: most squares are seen by none, or by none of one kind.
    const uint32_t seen = m_words[c][0] | m_words[c][1];
    constexpr uint32_t kOrthogonalSeen = AttackWord::FieldMask(ROOK) | AttackWord::FieldMask(QUEEN);
    constexpr uint32_t kDiagonalSeen = AttackWord::FieldMask(BISHOP) | AttackWord::FieldMask(QUEEN);
    if (seen & kOrthogonalSeen) {
        RelinkLine<Sign, true, 0>(*this, board, c, orthogonal, walls, journal);
        RelinkLine<Sign, true, 1>(*this, board, c, orthogonal, walls, journal);
        RelinkLine<Sign, true, 2>(*this, board, c, orthogonal, walls, journal);
        RelinkLine<Sign, true, 3>(*this, board, c, orthogonal, walls, journal);
    }
    if (seen & kDiagonalSeen) {
        RelinkLine<Sign, false, 0>(*this, board, c, diagonal, walls, journal);
        RelinkLine<Sign, false, 1>(*this, board, c, diagonal, walls, journal);
        RelinkLine<Sign, false, 2>(*this, board, c, diagonal, walls, journal);
        RelinkLine<Sign, false, 3>(*this, board, c, diagonal, walls, journal);
    }
}

template <typename Journal>
[[gnu::always_inline]] inline void AttackTable::AddPiece(const Board& board, Square square, int colour,
                                                         Journal& journal) {
    Touch<1>(board, square, colour, journal);
}
template <typename Journal>
[[gnu::always_inline]] inline void AttackTable::RemovePiece(const Board& board, Square square, int colour,
                                                            Journal& journal) {
    Touch<-1>(board, square, colour, journal);
}
template <typename Journal>
[[gnu::always_inline]] inline void AttackTable::ExtendThrough(const Board& board, Square vacated, Square stop,
                                                              Journal& journal) {
    Relink<1>(board, vacated, stop, journal);
}
template <typename Journal>
[[gnu::always_inline]] inline void AttackTable::CutThrough(const Board& board, Square occupied, Square stop,
                                                           Journal& journal) {
    Relink<-1>(board, occupied, stop, journal);
}
[[gnu::always_inline]] inline void AttackTable::AddPiece(const Board& board, Square square, int colour) {
    NoJournal none;
    Touch<1>(board, square, colour, none);
}
[[gnu::always_inline]] inline void AttackTable::RemovePiece(const Board& board, Square square, int colour) {
    NoJournal none;
    Touch<-1>(board, square, colour, none);
}
[[gnu::always_inline]] inline void AttackTable::ExtendThrough(const Board& board, Square vacated,
                                                              Square stop) {
    NoJournal none;
    Relink<1>(board, vacated, stop, none);
}
[[gnu::always_inline]] inline void AttackTable::CutThrough(const Board& board, Square occupied, Square stop) {
    NoJournal none;
    Relink<-1>(board, occupied, stop, none);
}

void DetailedMove::Classify(const Board& board) {
    m_kind = KIND_NORMAL;
    const int side = board.SideToMove();
    if (m_moving.Type() == PAWN) {
        if (m_to.Rank(side) == 8) {
            m_kind = KIND_PROMOTION;
        } else if (m_captured.IsEmpty() && m_to.File() != m_from.File()) {
            m_kind = KIND_EN_PASSANT;
            m_captured = Piece::Make(PAWN, OppositeColour(side));
        }
    } else if (m_moving.Type() == KING && Abs(m_from.Index() - m_to.Index()) == 2) {
        m_kind = m_to.Index() < m_from.Index() ? KIND_CASTLE_QUEEN : KIND_CASTLE_KING;
    }
}

DetailedMove::DetailedMove(const Board& board, Square from, Square to, int promotion)
    : Move(from, to, promotion),
      m_moving(from.IsValid() ? board.At(from) : OffBoardPiece),
      m_captured(to.IsValid() ? board.At(to) : OffBoardPiece) {
    Classify(board);
}

DetailedMove::DetailedMove(const Board& board, const Move& move)
    : DetailedMove(board, move.From(), move.To(), move.Promotion()) {}

void UndoMove::SaveState(const Board& board) {
    m_hash = board.Hash();
    for (int colour = 0; colour < 2; ++colour) {
        m_castle[colour] = board.CastleStatus(colour);
        m_doubleStep[colour] = board.EnPassantSquare(colour);
    }
}

UndoMove::UndoMove(const Board& board, Square from, Square to, int promotion)
    : DetailedMove(board, from, to, promotion) {
    SaveState(board);
}

UndoMove::UndoMove(const Board& board, const Move& move) : DetailedMove(board, move) {
    SaveState(board);
}
