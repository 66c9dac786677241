/*
 * Turns opening lines from text into book bytes, then reads them back through BookFile,
 * OpeningBook and VerifyBooks. Build does the first half for the tests and puts Black's book at
 * index 0 and White's at index 1, while OpeningBook and VerifyBooks take White's first. Bad lines
 * must fail with a message that gives the file and line.
 */
#include "tools/bookgen/book_builder.h"

#include <gtest/gtest.h>

#include "engine/book_file.h"
#include "engine/opening_book.h"

namespace {

bool Build(const std::string& text, std::vector<uint8_t> books[2], std::string& error) {
    std::vector<BookLine> lines;
    if (!ParseBookText(text, "lines.txt", lines, error)) return false;
    // One builder takes in all the lines before either book is built, so a move shared by several
    // lines gathers its weight in one entry.
    BookBuilder builder;
    for (const BookLine& line : lines)
        if (!builder.Add(line, error)) return false;
    for (int colour : {0, 1}) books[colour] = builder.Build(colour, error);
    return true;
}

TEST(BookBuilderTest, WritesTheBookFormat) {
    std::vector<uint8_t> books[2];
    std::string error;
    ASSERT_TRUE(Build("# two lines\ne4 e5\ne4 c5{3}  # weighted\n", books, error)) << error;
    const std::vector<uint8_t>& white = books[1];
    // 8 header bytes, 511 two-byte bucket heads and one 8-byte entry, since e4 is White's only
    // move in both lines.
    ASSERT_EQ(white.size(), 8u + 2 * 511 + 8);
    EXPECT_EQ(white[0], 2);
    EXPECT_EQ(white[1] | white[2] << 8, 511);
    EXPECT_EQ(white[3] | white[4] << 8, 1);
    EXPECT_EQ(white[8 + 2 * 120] | white[8 + 2 * 120 + 1] << 8, 0);  // the start position's bucket
    const BookFile book(white);
    ASSERT_TRUE(book.IsValid());
    const BookEntry e4 = book.Read(0);
    EXPECT_EQ(e4.hash, Board().Hash());
    EXPECT_EQ(e4.weight, 2);  // two lines play it
    EXPECT_EQ(e4.index, 9);
    EXPECT_EQ(e4.next, BookFile::kEnd);
    // Black's book lists the heavier move first.
    OpeningBook opening(books[1], books[0], 1);
    Board afterE4 = Board();
    afterE4.MakeMove(DetailedMove(afterE4, Move(ParseSquare("e2"), ParseSquare("e4"))));
    Move out[4];
    ASSERT_EQ(opening.List(afterE4, out, 4), 2);
    EXPECT_TRUE(MoveEquals(out[0], Move(ParseSquare("c7"), ParseSquare("c5"))));
    std::vector<std::string> errors;
    // One white entry for e4 and two black ones, for e5 and c5.
    EXPECT_EQ(VerifyBooks(books[1], books[0], errors), 3);
    EXPECT_TRUE(errors.empty());
}

TEST(BookBuilderTest, RefusesBadLines) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"e4 e5\nd4 Ke7 Ke2\n", "lines.txt:2: move 2 (Ke7) is not legal here"},
        {"e4 e5 Nf3{x}\n", "lines.txt:1: bad weight in Nf3{x}"},
        {"Nf3 Nf6 Nc3 Nc6 Nb5 Nb4 Nd4\n", "lines.txt:1: move 7 (Nd4) is not legal here"},  // Nbd4 or Nfd4?
        // The same position, once with White still able to castle short and once not.
        {"e4 e5 Nf3 Nc6 Bc4 Bc5 d3\ne4 e5 Nf3 Nc6 Bc4 Bc5 Rf1 Nf6 Rh1 Ng8 d3\n",
         "lines.txt:2: the position before d3 was reached earlier with a different move order"},
    };
    // Half-moves count from 1 within a line, so Ke7 is move 2. Nd4 fails because the knights on b5
    // and f3 can both go there: an ambiguous move is reported as not legal.
    for (const Case& c : cases) {
        std::vector<uint8_t> books[2];
        std::string error;
        const bool ok = Build(c.text, books, error);
        EXPECT_EQ(ok, std::string(c.message).empty()) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

TEST(BookBuilderTest, VerifyFindsEntriesThatNameNoLegalMove) {
    std::vector<uint8_t> books[2];
    std::string error;
    ASSERT_TRUE(Build("e4 e5 Nf3\n", books, error));
    // Point White's reply after 1.e4 e5 at a move outside the list.
    const BookFile white(books[1]);
    // Byte 5 of an entry is its move index, and 250 exceeds the number of legal moves in any
    // position. The start position's entry is left alone, so exactly one error is due.
    for (int i = 0; i < white.Entries(); ++i)
        if (white.Read(static_cast<uint16_t>(i)).hash != Board().Hash())
            books[1][8 + 2 * 511 + 8 * i + 5] = 250;
    std::vector<std::string> errors;
    VerifyBooks(books[1], books[0], errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("after [e4 e5] names no legal move"), std::string::npos) << errors[0];
}

}  // namespace
