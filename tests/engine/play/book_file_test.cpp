/*
 * Checks the seeded generator against a fixed sequence and BookFile against intact and damaged
 * bytes. SmallBook supplies a three-entry book whose layout the damage cases rely on: header at
 * byte 0, bucket heads at 8, entries of 8 bytes each from 12.
 */
#include "engine/book_file.h"
#include "engine/random15.h"

#include <gtest/gtest.h>

namespace {

TEST(Random15Test, ClassicSequence) {
    Random15 r;
    r.Seed(1);
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    int top = 0;
    for (int i = 0; i < 100000; ++i) top = std::max(top, r.Next());
    EXPECT_LE(top, Random15::kMax);
}

// Two buckets; bucket 1 chains entries 0 -> 1 -> 2.
std::vector<uint8_t> SmallBook() {
    // The fields are hash, weight, index and next. 0xFFFF ends a chain and, as a head, marks an
    // empty bucket, here bucket 0.
    std::vector<BookEntry> e = {{0x10, 1, 3, 1}, {0x20, 2, 4, 2}, {0x10, 3, 5, 0xFFFF}};
    return WriteBookFile({0xFFFF, 0}, e);
}

TEST(BookFileTest, ReadsWhatTheWriterWrites) {
    const std::vector<uint8_t> bytes = SmallBook();
    ASSERT_EQ(bytes.size(), 8u + 2 * 2 + 8 * 3);
    EXPECT_EQ(bytes[0], 2);
    BookFile book(bytes);
    ASSERT_TRUE(book.IsValid());
    EXPECT_EQ(book.Buckets(), 2);
    EXPECT_EQ(book.Entries(), 3);
    // Head takes a hash, not a bucket number: with two buckets, 4 falls in bucket 0 and 7 in
    // bucket 1.
    EXPECT_EQ(book.Head(4), 0xFFFF);
    EXPECT_EQ(book.Head(7), 0);
    const BookEntry e = book.Read(1);
    EXPECT_EQ(e.hash, 0x20u);
    EXPECT_EQ(e.weight, 2);
    EXPECT_EQ(e.index, 4);
    EXPECT_EQ(e.next, 2);
    EXPECT_EQ(book.Read(3).hash, 0u);  // out of range reads as an empty entry
}

TEST(BookFileTest, RefusesDamagedBooks) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        BookStatus status;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, BookStatus::Missing},
        {"version", [](std::vector<uint8_t>& b) { b[0] = 3; }, BookStatus::BadVersion},
        {"truncated", [](std::vector<uint8_t>& b) { b.pop_back(); }, BookStatus::Corrupt},
        {"trailing", [](std::vector<uint8_t>& b) { b.push_back(0); }, BookStatus::Corrupt},
        {"header only", [](std::vector<uint8_t>& b) { b.resize(5); }, BookStatus::Corrupt},
        {"no buckets", [](std::vector<uint8_t>& b) { b[1] = b[2] = 0; }, BookStatus::Corrupt},
        {"head out of range", [](std::vector<uint8_t>& b) { b[10] = 3; }, BookStatus::Corrupt},
        {"link out of range", [](std::vector<uint8_t>& b) { b[12 + 6] = 9, b[12 + 7] = 0; },
         BookStatus::Corrupt},
        {"loop", [](std::vector<uint8_t>& b) { b[12 + 16 + 6] = 0, b[12 + 16 + 7] = 0; },
         BookStatus::Corrupt},
        {"shared tail", [](std::vector<uint8_t>& b) { b[8] = 2, b[9] = 0; }, BookStatus::Corrupt},
    };
    // Entry 2's link is at 12 + 16 + 6 = 34; set to 0, it closes a loop. Setting bucket 0's head,
    // at byte 8, to 2 lets both chains reach entry 2, which is refused even though each would end.
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = SmallBook();
        c.damage(bytes);
        BookFile book(bytes);
        EXPECT_FALSE(book.IsValid()) << c.what;
        EXPECT_EQ(book.Status(), c.status) << c.what;
        // In the intact book hash 1 leads to entry 0; a refused book offers no chain to follow.
        EXPECT_EQ(book.Head(1), 0xFFFF) << c.what;
    }
}

}  // namespace
