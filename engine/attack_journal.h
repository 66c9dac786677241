#pragma once
// The slider updates one make applied to the attack table. Finding which lines a move opens and
// closes costs more than adding the counts, so taking the move back applies the same sets with
// the opposite sign instead of searching the lines again.
#include <cstdint>

struct AttackJournal {
    static constexpr int kCapacity = 8;  // a power of two
    static_assert((kCapacity & (kCapacity - 1)) == 0);
    // The code of an entry: the piece type, the colour in bit 3, bit 4 when the set was removed.
    static constexpr uint8_t kColourBit = 8;
    static constexpr uint8_t kRemovedBit = 16;

    // An entry's code for a set of an attacker of the type and colour, or of a piece's code.
    static constexpr uint8_t Code(int colour, int type, bool removed) {
        return static_cast<uint8_t>(type | (colour != 0 ? kColourBit : 0) | (removed ? kRemovedBit : 0));
    }
    static constexpr uint8_t PieceCode(uint8_t pieceCode, bool removed) {
        return static_cast<uint8_t>((pieceCode & 15) | (removed ? kRemovedBit : 0));
    }

    constexpr void Start() { count = 0; }
    // Every set of the make is here and the board still stands as the make left it.
    constexpr bool Replays(uint32_t hash) const {
        return complete && count <= kCapacity && hash == hashAfter;
    }

    uint64_t sets[kCapacity];
    uint8_t codes[kCapacity];
    uint8_t count = 0;
    // Set by the make for the moves whose take-back replays the journal (ordinary moves and
    // captures; castling, en passant and promotions search the lines again).
    bool complete = false;
    uint32_t hashAfter = 0;
};

// Fills a journal with its count kept apart, in a local the compiler can hold in a register:
// the entries' byte stores would otherwise make it reload and store the count at every entry.
// Finish writes the count back.
struct AttackJournalWriter {
    constexpr explicit AttackJournalWriter(AttackJournal& target) : journal(target), count(target.count) {}
    // One set of squares on which one attacker of the type and colour went in (or out).
    constexpr void Note(int colour, int type, bool removed, uint64_t set) {
        Put(AttackJournal::Code(colour, type, removed), set);
    }
    // The same for a slider's own set: the piece's code is the entry's type and colour.
    constexpr void NotePiece(uint8_t pieceCode, bool removed, uint64_t set) {
        Put(AttackJournal::PieceCode(pieceCode, removed), set);
    }
    constexpr void Finish() { journal.count = static_cast<uint8_t>(count); }

    // Past the capacity the entries wrap around over the first ones: the count then tells that
    // the journal is incomplete, and nobody replays it.
    constexpr void Put(uint8_t code, uint64_t set) {
        const int at = count & (AttackJournal::kCapacity - 1);
        journal.sets[at] = set;
        journal.codes[at] = code;
        ++count;
    }

    AttackJournal& journal;
    int count;
};
