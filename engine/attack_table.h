#pragma once
// Attacker counts per square and colour, kept by the board on every make and unmake so that
// check tests, castling, evasions, ordering and evaluation never scan for attackers.
#include <cstdint>

#include "engine/primitives.h"

class Board;
class Move;

// The attackers of one colour on one square, counted per piece type in packed fields. The
// fields are wide enough for any reachable position (underpromotions can put up to eight knights
// or queens on one square): pawns 2 bits, knights 4, bishops 3, rooks 3, queens 4, king 1, and
// the total 5.
class AttackWord {
public:
    constexpr AttackWord() = default;
    constexpr explicit AttackWord(uint32_t bits) : m_bits(bits) {}

    constexpr void Clear() { m_bits = 0; }
    constexpr void Add(int type) { m_bits += Increment(type); }
    constexpr void Remove(int type) { m_bits -= Increment(type); }
    constexpr int Count() const { return static_cast<int>((m_bits >> kTotalShift) & 31); }
    constexpr int CountOf(int type) const {
        if (type < PAWN || type > KING) return 0;
        return static_cast<int>((m_bits >> kShift[type]) & kMask[type]);
    }
    constexpr bool Any() const { return m_bits != 0; }
    // The cheapest attacker's type (pawn up to king), 0 when there is none.
    constexpr int LeastValuable() const {
        if (m_bits == 0) return EMPTY;
        for (int type = PAWN; type < KING; ++type)
            if (CountOf(type) != 0) return type;
        return KING;
    }
    constexpr int PopLeastValuable() {
        int type = LeastValuable();
        if (type != EMPTY) Remove(type);
        return type;
    }
    constexpr uint32_t Bits() const { return m_bits; }
    constexpr bool operator==(const AttackWord&) const = default;

    static constexpr int kTotalShift = 17;
    // The bits of one type's count field.
    static constexpr uint32_t FieldMask(int type) { return kMask[type & 7] << kShift[type & 7]; }
    static constexpr uint32_t Increment(int type) { return kIncrement[type & 7]; }

private:
    static constexpr int kShift[8] = {0, 0, 2, 6, 9, 12, 16, 0};
    static constexpr uint32_t kIncrement[8] = {0,
                                               (1u << 0) + (1u << kTotalShift),
                                               (1u << 2) + (1u << kTotalShift),
                                               (1u << 6) + (1u << kTotalShift),
                                               (1u << 9) + (1u << kTotalShift),
                                               (1u << 12) + (1u << kTotalShift),
                                               (1u << 16) + (1u << kTotalShift),
                                               0};
    static constexpr uint32_t kMask[8] = {0, 3, 15, 7, 7, 15, 1, 0};
    uint32_t m_bits = 0;
};

// The attack words of all 64 squares and both colours. A piece attacks every square it covers,
// whatever stands there (so a defended piece counts as attacked by its defenders); a slider covers
// each square of a ray up to and including the first occupied one.
//
// The counts are kept bit-sliced: for each colour, bit n of word field bit i lives in plane i as
// bit n of a 64-square set. A piece's whole attack set then goes in or out with a few carry or
// borrow steps per field bit instead of one memory update per square, which is what make and
// unmake do most; reading one square's word gathers its bit from each plane.
class AttackTable {
public:
    void Clear();
    AttackWord Word(Square square, int colour) const { return AttackWord(Gather(square.Index(), colour)); }
    int Count(Square square, int colour) const {
        return square.IsValid() ? AttackWord(Gather(square.Index(), colour)).Count() : 0;
    }
    // Whether the colour attacks the square at all (Count != 0), without gathering the counts.
    bool Attacked(Square square, int colour) const {
        if (!square.IsValid()) return false;
        uint64_t any = 0;
        for (uint64_t plane : m_planes[colour]) any |= plane;
        return (any >> square.Index()) & 1;
    }
    int PawnAttackers(Square square, int colour) const {
        if (!square.IsValid()) return 0;
        const int s = square.Index();
        return static_cast<int>(((m_planes[colour][0] >> s) & 1) | (((m_planes[colour][1] >> s) & 1) << 1));
    }
    void AddAttacker(Square square, int type, int colour) {
        AddSet(colour, type, uint64_t{1} << square.Index());
    }
    void RemoveAttacker(Square square, int type, int colour) {
        RemoveSet(colour, type, uint64_t{1} << square.Index());
    }
    // One attacker of the type and colour in (or out) on every square of the set.
    inline void AddSet(int colour, int type, uint64_t squares);
    inline void RemoveSet(int colour, int type, uint64_t squares);

    // The piece on the square counts as an attacker of the given colour on every square it covers.
    inline void AddPiece(const Board& board, Square square, int colour);
    // Undoes AddPiece; the board around the piece must be as it was when it was added.
    inline void RemovePiece(const Board& board, Square square, int colour);
    void ComputeAll(const Board& board, int colour);
    // The cell at vacated has become empty: sliders whose rays ended there now run on, as far as
    // stop (inclusive) when stop shields the line beyond.
    inline void ExtendThrough(const Board& board, Square vacated, Square stop);
    // The cell at occupied has just been filled: sliders whose rays passed it now end there; on
    // the line back towards stop only as far as stop.
    inline void CutThrough(const Board& board, Square occupied, Square stop);

    bool operator==(const AttackTable& other) const = default;

    // Field bits of a word, and so planes per colour: the total is summed when a word is read.
    static constexpr int kPlanes = AttackWord::kTotalShift;

private:
    template <int Sign>
    inline void Apply(int colour, int type, uint64_t squares);
    template <int Sign>
    inline void Touch(const Board& board, Square square, int colour);
    template <int Sign>
    inline void Relink(const Board& board, Square changed, Square stop);

    uint32_t Gather(int square, int colour) const {
        const uint64_t* planes = m_planes[colour];
        uint32_t bits = 0;
        for (int i = 0; i < kPlanes; ++i) bits |= static_cast<uint32_t>((planes[i] >> square) & 1) << i;
        const uint32_t total = (bits & 3) + ((bits >> 2) & 15) + ((bits >> 6) & 7) + ((bits >> 9) & 7) +
                               ((bits >> 12) & 15) + ((bits >> 16) & 1);
        return bits | (total << AttackWord::kTotalShift);
    }

    uint64_t m_planes[2][kPlanes] = {};
};

namespace attack_detail {
// The first plane of each type's counter: the bit its field starts at in a word.
inline constexpr int kFirstPlane[8] = {0, 0, 2, 6, 9, 12, 16, 17};

// Adds (Sign > 0) or subtracts one from the Width-bit counter of every square in the set, with
// the carry or borrow rippling through the planes as a set of squares.
template <int Sign, int Width>
[[gnu::always_inline]] inline void Step(uint64_t* planes, uint64_t squares) {
    for (int i = 0; i < Width; ++i) {
        const uint64_t carry = Sign > 0 ? planes[i] & squares : ~planes[i] & squares;
        planes[i] ^= squares;
        squares = carry;
    }
}
}  // namespace attack_detail

template <int Sign>
[[gnu::always_inline]] inline void AttackTable::Apply(int colour, int type, uint64_t squares) {
    using attack_detail::kFirstPlane;
    using attack_detail::Step;
    uint64_t* planes = m_planes[colour];
    switch (type) {
        case PAWN: Step<Sign, 2>(planes + kFirstPlane[PAWN], squares); break;
        case KNIGHT: Step<Sign, 4>(planes + kFirstPlane[KNIGHT], squares); break;
        case BISHOP: Step<Sign, 3>(planes + kFirstPlane[BISHOP], squares); break;
        case ROOK: Step<Sign, 3>(planes + kFirstPlane[ROOK], squares); break;
        case QUEEN: Step<Sign, 4>(planes + kFirstPlane[QUEEN], squares); break;
        case KING: Step<Sign, 1>(planes + kFirstPlane[KING], squares); break;
        default: break;
    }
}

[[gnu::always_inline]] inline void AttackTable::AddSet(int colour, int type, uint64_t squares) { Apply<1>(colour, type, squares); }
[[gnu::always_inline]] inline void AttackTable::RemoveSet(int colour, int type, uint64_t squares) { Apply<-1>(colour, type, squares); }

// The material outcome, for the mover, of the exchange a normal capture starts on its to square;
// the board is the position before the move. No x-rays: only the attack words are played out.
int StaticExchangeEval(const Board& board, const Move& move);
