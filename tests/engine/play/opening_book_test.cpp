/*
 * Tests the opening book from its file bytes up to the moves it offers. Most cases build a small
 * book in memory: an entry names a move by its index in the list from GenerateBookMoves, entries
 * are linked into a chain, and the chain hangs from one of 511 buckets chosen by the position's
 * BookKey. The book is then asked through Probe for one weighted random move, or through List for
 * ranked candidates. Bucket, hash and move index have to belong to the same position for a lookup
 * to give the intended move.
 */
#include "engine/opening_book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/movegen.h"
#include "engine/random15.h"
#include "fake_host.h"

namespace {

constexpr int kBuckets = 511;

// A seed whose first draw r gives r * total / 32767 == want.
uint32_t SeedFor(int want, int total) {
    // Tries seeds from 0 upwards and ends only on a match, so want must lie between 0 and total.
    // With total 4, a draw of 24576 gives 3, while 4 needs the maximum draw itself.
    for (uint32_t seed = 0;; ++seed) {
        Random15 r;
        r.Seed(seed);
        if (r.Next() * total / Random15::kMax == want) return seed;
    }
}

// Leaves every bucket empty except the given one, whose chain starts at entry 0, so the first
// entry passed is the first one visited. An entry holds hash, weight, move index and the index of
// the next entry, with kEnd closing the chain.
std::vector<uint8_t> BookWith(const std::vector<BookEntry>& entries, int bucket) {
    std::vector<uint16_t> heads(kBuckets, BookFile::kEnd);
    heads[bucket] = 0;
    return WriteBookFile(heads, entries);
}

// Returns -1 when the move is not in the list. Callers that store the result in an entry assert it
// first, since a cast to uint8_t would turn -1 into 255.
int IndexOf(const Board& board, const char* from, const char* to) {
    Move moves[kMaxMoves];
    const int n = GenerateBookMoves(board, moves);
    for (int i = 0; i < n; ++i)
        if (MoveEquals(moves[i], Move(ParseSquare(from), ParseSquare(to)))) return i;
    return -1;
}

// These numbers are part of the book format: entries store list indexes, so a changed key or
// generation order would make an existing book point at other moves. The tests below also use 120,
// 9, 17 and 19 directly.
TEST(OpeningBookTest, StartPositionKeyAndIndexes) {
    const Board start;
    EXPECT_EQ(start.BookKey() % kBuckets, 120);
    EXPECT_EQ(IndexOf(start, "e2", "e4"), 9);
    EXPECT_EQ(IndexOf(start, "g1", "f3"), 19);
    EXPECT_EQ(IndexOf(start, "b1", "a3"), 17);
}

TEST(OpeningBookTest, WeightedChoiceAndList) {
    const Board start;
    const uint32_t h = start.Hash();
    // Weights 0, 1 and 3 for the start position, another position's entry in the same chain.
    const std::vector<uint8_t> white =
        BookWith({{h, 0, 17, 1}, {h ^ 0x100, 5, 0, 2}, {h, 1, 19, 3}, {h, 3, 9, BookFile::kEnd}}, 120);
    const Move nf3(ParseSquare("g1"), ParseSquare("f3"));
    const Move e4(ParseSquare("e2"), ParseSquare("e4"));
    // The weights that count add up to 4. Nf3 with weight 1 takes the value 0, e4 with weight 3
    // takes 1 to 3, and Na3 with weight 0 is never chosen.
    struct Case {
        int r;
        Move expected;
    } cases[] = {{0, nf3}, {1, e4}, {2, e4}, {3, e4}, {4, Move()}};  // 32767 lands on the total
    for (const Case& c : cases) {
        OpeningBook book(white, {}, SeedFor(c.r, 4));
        EXPECT_TRUE(MoveEquals(book.Probe(start), c.expected)) << c.r;
    }
    OpeningBook book(white, {}, 0);
    Move out[8];
    // Candidates come heaviest first. The zero-weight move and the other position's entry are left
    // out, which leaves two.
    ASSERT_EQ(book.List(start, out, 8), 2);
    EXPECT_TRUE(MoveEquals(out[0], e4));
    EXPECT_TRUE(MoveEquals(out[1], nf3));
    EXPECT_EQ(book.List(start, out, 1), 1);
    // Black to move looks in the other book, which is missing.
    Board afterE4 = start;
    afterE4.MakeMove(DetailedMove(afterE4, e4));
    EXPECT_TRUE(book.Probe(afterE4).IsNull());
    EXPECT_EQ(book.List(afterE4, out, 8), 0);
}

// The chain order is 19, 9, 17, which is sorted neither up nor down by move index, so a sort that
// broke ties by index would be noticed.
TEST(OpeningBookTest, EqualWeightsKeepChainOrder) {
    const Board start;
    const uint32_t h = start.Hash();
    const std::vector<uint8_t> white =
        BookWith({{h, 2, 19, 1}, {h, 2, 9, 2}, {h, 2, 17, BookFile::kEnd}}, 120);
    OpeningBook book(white, {}, 1);
    Move out[8];
    ASSERT_EQ(book.List(start, out, 8), 3);
    EXPECT_EQ(IndexOf(start, "g1", "f3"), 19);
    EXPECT_TRUE(MoveEquals(out[0], Move(ParseSquare("g1"), ParseSquare("f3"))));
    EXPECT_TRUE(MoveEquals(out[1], Move(ParseSquare("e2"), ParseSquare("e4"))));
    EXPECT_TRUE(MoveEquals(out[2], Move(ParseSquare("b1"), ParseSquare("a3"))));
}

// Hash and bucket match in both cases, so the lookup does reach the entry, and it is the stored
// index that must be rejected. Moving the bishop to d3 would open the e-file to the rook on e8.
TEST(OpeningBookTest, MovesAreCheckedBeforeTheyAreOffered) {
    // The bishop on e2 is pinned: its moves are in the generator's list but illegal.
    const Board pinned = FromFen("4r1k1/8/8/8/8/8/4B3/4K3 w - - 0 1");
    const int illegal = IndexOf(pinned, "e2", "d3");
    ASSERT_GE(illegal, 0);
    const int bucket = static_cast<int>(pinned.BookKey() % kBuckets);
    struct Case {
        const char* what;
        int index;
    } cases[] = {{"pinned piece", illegal}, {"outside the list", 200}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> white =
            BookWith({{pinned.Hash(), 5, static_cast<uint8_t>(c.index), BookFile::kEnd}}, bucket);
        OpeningBook book(white, {}, 1);
        Move out[8];
        EXPECT_TRUE(book.Probe(pinned).IsNull()) << c.what;
        EXPECT_EQ(book.List(pinned, out, 8), 0) << c.what;
    }
    // A position whose hash is not in the book gives nothing, whatever its bucket holds.
    const std::vector<uint8_t> other = BookWith({{pinned.Hash() ^ 2, 5, 0, BookFile::kEnd}}, bucket);
    EXPECT_TRUE(OpeningBook(other, {}, 1).Probe(pinned).IsNull());
}

// Each move is read against the position reached so far, so the list must alternate White and
// Black from the start position.
Board Play(std::initializer_list<const char*> moves) {
    Board board;
    for (const char* san : moves)
        board.MakeMove(DetailedMove(board, SanToMove(board, board.SideToMove(), san)));
    return board;
}

TEST(OpeningBookTest, TranspositionsReadTheSameMove) {
    // After the captures on d5 the pieces sit in other list slots on the two ways here.
    const Board a = Play({"c4", "e5", "Nc3", "Nf6", "Nf3", "Nc6", "g3", "d5", "cxd5", "Nxd5", "Bg2", "Nb6"});
    const Board b = Play({"c4", "e5", "g3", "Nf6", "Bg2", "d5", "cxd5", "Nxd5", "Nc3", "Nb6", "Nf3", "Nc6"});
    ASSERT_EQ(a.Hash(), b.Hash());
    Move listA[kMaxMoves], listB[kMaxMoves];
    MoveGenerator(&a).Generate(listA);
    MoveGenerator(&b).Generate(listB);
    // Makes sure the example is a useful one: the plain generator's lists must differ in at least
    // one of these slots, otherwise equal book moves would prove nothing.
    EXPECT_FALSE(MoveEquals(listA[0], listB[0]) && MoveEquals(listA[5], listB[5]) &&
                 MoveEquals(listA[10], listB[10]));
    const int castle = IndexOf(a, "e1", "g1");
    ASSERT_GE(castle, 0);
    // The index is taken from the first position only; reading castling from the second depends on
    // GenerateBookMoves giving both the same order.
    const std::vector<uint8_t> white = BookWith({{a.Hash(), 1, static_cast<uint8_t>(castle), BookFile::kEnd}},
                                                static_cast<int>(a.BookKey() % kBuckets));
    OpeningBook book(white, {}, 1);
    EXPECT_TRUE(MoveEquals(book.Probe(a), Move(ParseSquare("e1"), ParseSquare("g1"))));
    EXPECT_TRUE(MoveEquals(book.Probe(b), Move(ParseSquare("e1"), ParseSquare("g1"))));
}

TEST(OpeningBookTest, WrongVersionIsReportedOnce) {
    std::vector<uint8_t> bad = BookWith({{1, 1, 0, BookFile::kEnd}}, 0);
    // Changes the first byte of an otherwise well-formed file.
    bad[0] = 1;
    FakeHost host;
    OpeningBook book(bad, {}, 1, &host);
    // Comparing the whole vector also shows that the empty second book adds no message of its own.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Неверная версия архива партий"});
    EXPECT_FALSE(book.Book(1).IsValid());
    EXPECT_TRUE(book.Probe(Board()).IsNull());
}

#ifdef KORV_BOOK_DIR
// A file that cannot be opened gives an empty vector, not an error. Binary mode keeps the bytes
// from being translated as text.
std::vector<uint8_t> ReadBook(const char* name) {
    std::ifstream in(std::string(KORV_BOOK_DIR) + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(OpeningBookTest, BuiltBooksLoadAndPlayLegalMoves) {
    const std::vector<uint8_t> white = ReadBook("BOOKW");
    const std::vector<uint8_t> black = ReadBook("BOOKB");
    // Follow book moves from the start for a few seeds: each must be legal where it is played.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        OpeningBook book(white, black, seed);
        ASSERT_TRUE(book.Book(0).IsValid() && book.Book(1).IsValid());
        Board board;
        int plies = 0;
        // The next probe runs after the body has made the move, so it sees the new position. The
        // cap of 40 plies ends a line that keeps finding book moves.
        for (Move m = book.Probe(board); !m.IsNull() && plies < 40; m = book.Probe(board), ++plies) {
            ASSERT_TRUE(IsLegal(board, m)) << seed << " " << plies;
            board.MakeMove(DetailedMove(board, m));
        }
        EXPECT_GE(plies, 4) << seed;
    }
    // Damage in the middle of a chain is refused at load.
    std::vector<uint8_t> damaged = white;
    // Skips 8 leading bytes and the 511 two-byte heads, 1030 in all, to reach bytes 6 and 7 of the
    // first entry, which hold its link to the next.
    damaged[8 + 2 * kBuckets + 6] = 0xFE;
    damaged[8 + 2 * kBuckets + 7] = 0xFF;
    EXPECT_FALSE(BookFile(damaged).IsValid());
}
#endif

}  // namespace
