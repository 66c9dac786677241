#pragma once
// Attacker counts per square and colour, kept by the board on every make and unmake so that
// check tests, castling, evasions, ordering and evaluation never scan for attackers.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/attack_journal.h"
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

// Adds the increment to the column's word of every square of a set, the first two without a loop
// test (a step past the set's end lands on the scratch row): the sets a move opens or closes
// along a line are often that short, and a loop exit is a branch to mispredict.
[[gnu::always_inline]] inline void AddToFewSquares(uint32_t* column, uint32_t increment, uint64_t squares) {
    column[static_cast<size_t>(std::countr_zero(squares)) * 2] += increment;
    squares &= squares - 1;
    column[static_cast<size_t>(std::countr_zero(squares)) * 2] += increment;
    squares &= squares - 1;
    for (; squares != 0; squares &= squares - 1)
        column[static_cast<size_t>(std::countr_zero(squares)) * 2] += increment;
}

// The attack words of all 64 squares and both colours. A piece attacks every square it covers,
// whatever stands there (so a defended piece counts as attacked by its defenders); a slider covers
// each square of a ray up to and including the first occupied one.
//
// Sliders' updates come as sets of squares: a slider's attack set, or the part of a line it gains
// or loses, is computed from the board's occupancy set as a 64-bit set and then walked bit by bit,
// one add per square, instead of walking rays cell by cell. Reading a word stays a single load:
// the evaluation and the search read far more words than make and unmake change.
class AttackTable {
public:
    void Clear();
    AttackWord Word(Square square, int colour) const { return AttackWord(m_words[square.Index()][colour]); }
    int Count(Square square, int colour) const {
        return square.IsValid() ? AttackWord(m_words[square.Index()][colour]).Count() : 0;
    }
    // Count != 0.
    bool Attacked(Square square, int colour) const {
        return square.IsValid() && m_words[square.Index()][colour] != 0;
    }
    int PawnAttackers(Square square, int colour) const {
        return square.IsValid() ? AttackWord(m_words[square.Index()][colour]).CountOf(PAWN) : 0;
    }
    void AddAttacker(Square square, int type, int colour) {
        m_words[square.Index()][colour] += AttackWord::Increment(type);
    }
    void RemoveAttacker(Square square, int type, int colour) {
        m_words[square.Index()][colour] -= AttackWord::Increment(type);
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

    // The same four updates, noting every slider set they apply in the journal.
    // The journal is an AttackJournalWriter, or a NoJournal for the overloads without one.
    template <typename Journal>
    inline void AddPiece(const Board& board, Square square, int colour, Journal& journal);
    template <typename Journal>
    inline void RemovePiece(const Board& board, Square square, int colour, Journal& journal);
    template <typename Journal>
    inline void ExtendThrough(const Board& board, Square vacated, Square stop, Journal& journal);
    template <typename Journal>
    inline void CutThrough(const Board& board, Square occupied, Square stop, Journal& journal);
    // The squares a slider of the type on the square covers, given the occupied cells.
    static inline uint64_t SliderCover(int type, int square, uint64_t occupied);
    // A slider that covered the squares before and covers after now: only the squares it gains
    // or loses change, noted as its removed and added sets.
    template <typename Journal>
    inline void MoveSlider(int colour, uint8_t pieceCode, uint64_t before, uint64_t after, Journal& journal);
    // Applies a journal's sets with the opposite sign: the slider part of taking the move back.
    inline void Reverse(const AttackJournal& journal);
    // A pawn, knight or king of the type on the square, as an attacker of the colour, in
    // (Sign > 0) or out; a pawn's direction is that of pieceColour.
    template <int Sign>
    inline void ApplyLeaper(int type, int pieceColour, int square, int colour);

    bool operator==(const AttackTable& other) const;

private:
    template <int Sign>
    inline void Apply(int colour, int type, uint64_t squares);
    template <int Sign, typename Journal>
    inline void Touch(const Board& board, Square square, int colour, Journal& journal);
    template <int Sign, typename Journal>
    inline void Relink(const Board& board, Square changed, Square stop, Journal& journal);

    // One row more than the board: the scratch row that padded target lists write to. It is a
    // function of the position like the rest, but it is nobody's business, so == skips it.
    uint32_t m_words[65][2] = {};
};

template <int Sign>
[[gnu::always_inline]] inline void AttackTable::Apply(int colour, int type, uint64_t squares) {
    const uint32_t increment = AttackWord::Increment(type);
    uint32_t* column = &m_words[0][colour];
    for (; squares != 0; squares &= squares - 1) {
        uint32_t& word = column[static_cast<size_t>(std::countr_zero(squares)) * 2];
        if constexpr (Sign > 0)
            word += increment;
        else
            word -= increment;
    }
}

[[gnu::always_inline]] inline void AttackTable::AddSet(int colour, int type, uint64_t squares) {
    Apply<1>(colour, type, squares);
}
[[gnu::always_inline]] inline void AttackTable::RemoveSet(int colour, int type, uint64_t squares) {
    Apply<-1>(colour, type, squares);
}

// Stands in for a journal where nobody takes the move back by replaying.
struct NoJournal {
    constexpr void Note(int, int, bool, uint64_t) {}
    constexpr void NotePiece(uint8_t, bool, uint64_t) {}
};

namespace attack_detail {
// What taking one journal entry back adds to each word of its set, by the entry's code: the
// type's increment, negated for a set that went in.
constexpr std::array<uint32_t, 32> BuildReverseIncrements() {
    std::array<uint32_t, 32> out{};
    for (int code = 0; code < 32; ++code) {
        const uint32_t increment = AttackWord::Increment(code & 7);
        out[static_cast<size_t>(code)] = (code & AttackJournal::kRemovedBit) ? increment : 0u - increment;
    }
    return out;
}
inline constexpr std::array<uint32_t, 32> kReverseIncrement = BuildReverseIncrements();
}  // namespace attack_detail

[[gnu::always_inline]] inline void AttackTable::Reverse(const AttackJournal& journal) {
    // One loop for both signs: whether an entry went in or out is a coin toss for the predictor.
    const int count = journal.count;
    for (int i = 0; i < count; ++i) {
        const uint8_t code = journal.codes[i];
        const uint32_t increment = attack_detail::kReverseIncrement[code & 31];
        uint32_t* column = &m_words[0][(code & AttackJournal::kColourBit) != 0];
        AddToFewSquares(column, increment, journal.sets[i]);
    }
}

// The material outcome, for the mover, of the exchange a normal capture starts on its to square;
// the board is the position before the move. No x-rays: only the attack words are played out.
int StaticExchangeEval(const Board& board, const Move& move);
