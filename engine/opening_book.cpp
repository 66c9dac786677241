/*
 * Book moves are found by position: the side to move selects a book, the key selects a chain, and
 * the full hash picks the matching entries. An entry's index is then resolved against a freshly
 * generated move list and tested for legality. Probe draws one entry by weight, while List returns
 * the playable ones sorted.
 */
#include "engine/opening_book.h"

#include <vector>

#include "engine/movegen.h"
#include "engine/random15.h"

namespace {
constexpr const char* kBadVersion = "Неверная версия архива партий";

// The entries of the board's position along its bucket chain, in chain order.
std::vector<BookEntry> EntriesOf(const BookFile& book, const Board& board) {
    std::vector<BookEntry> found;
    if (!book.IsValid()) return found;
    const uint32_t hash = board.Hash();
    // The chain was checked for loops when the book was loaded; the bound is belt and braces.
    int steps = 0;
    // A chain can hold entries of other positions that share the key, so each entry's hash is
    // compared as well.
    for (uint16_t i = book.Head(static_cast<uint32_t>(board.BookKey()));
         i != BookFile::kEnd && steps < book.Entries(); ++steps) {
        const BookEntry e = book.Read(i);
        if (e.hash == hash) found.push_back(e);
        i = e.next;
    }
    return found;
}
}  // namespace

OpeningBook::OpeningBook(std::span<const uint8_t> white, std::span<const uint8_t> black, uint32_t seed,
                         EngineNotifier* notifier)
    : m_white(white), m_black(black) {
    EngineRandom().Seed(seed);
    for (const BookFile* book : {&m_white, &m_black})
        if (book->Status() == BookStatus::BadVersion && notifier) notifier->ShowMessage(kBadVersion, false);
}

int GenerateBookMoves(const Board& board, Move* out) {
    Board canonical = board;
    // Rebuilding a copy gives the piece order the book indexes rely on and leaves the caller's
    // board alone. Entries point at wrong moves if this order or the generator's changes.
    canonical.Rebuild();
    MoveGenerator generator(&canonical);
    return generator.Generate(out, false);
}

Move BookMoveAt(const Board& board, int index) {
    Move moves[kMaxMoves];
    const int n = GenerateBookMoves(board, moves);
    if (index < 0 || index >= n) return Move();
    // The generator also lists moves that leave the king attacked, so being inside the list is not
    // enough.
    return IsLegal(board, moves[index]) ? moves[index] : Move();
}

Move OpeningBook::Probe(const Board& board) const {
    const std::vector<BookEntry> entries = EntriesOf(Book(board.SideToMove()), board);
    int total = 0;
    for (const BookEntry& e : entries) total += e.weight;
    if (total == 0) return Move();
    // Scales the draw to 0..total; the 64-bit product avoids overflow. With weights 3 and 1, a
    // draw of 16384 gives r = 2 and picks the first entry (3 > 2); 24576 gives r = 3 and picks the
    // second (4 > 3).
    const int r = static_cast<int>(int64_t(EngineRandom().Next()) * total / Random15::kMax);
    int sum = 0;
    for (const BookEntry& e : entries) {
        if (e.weight == 0) continue;
        sum += e.weight;
        if (sum > r) return BookMoveAt(board, e.index);
    }
    return Move();  // r equal to the total
}

int OpeningBook::List(const Board& board, Move* out, int n) const {
    const std::vector<BookEntry> entries = EntriesOf(Book(board.SideToMove()), board);
    Move moves[kMaxMoves];
    int keys[kMaxMoves];
    int count = 0;
    Move all[kMaxMoves];
    const int generated = GenerateBookMoves(board, all);
    for (const BookEntry& e : entries) {
        if (e.weight == 0 || e.index >= generated || count >= kMaxMoves) continue;
        if (!IsLegal(board, all[e.index])) continue;
        moves[count] = all[e.index];
        keys[count] = e.weight;
        ++count;
    }
    SortByKeys(moves, keys, count);
    // The cut to n comes after sorting, so a short output buffer still gets the heaviest moves.
    const int written = count < n ? count : n;
    for (int k = 0; k < written; ++k) out[k] = moves[k];
    return written;
}
