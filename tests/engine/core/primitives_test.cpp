/*
 * Pins the values that the square, piece, material and geometry code must keep: square numbers,
 * piece codes, packed counts and the order of target lists. ListOf and Squares turn a terminated
 * list and a set of square names into vectors of the same form, so one comparison covers both
 * contents and order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry.h"
#include "engine/primitives.h"
#include "test_util.h"

namespace {

// Only kEndOfList stops the walk, so even an empty list, such as a ray that leaves the board at
// once, must hold it.
std::vector<int> ListOf(const uint8_t* list) {
    std::vector<int> out;
    for (; *list != kEndOfList; ++list) out.push_back(*list);
    return out;
}

std::vector<int> Squares(std::initializer_list<const char*> names) {
    std::vector<int> out;
    for (const char* name : names) out.push_back(ParseSquare(name).Index());
    return out;
}

// Numbering starts at a8 = 0 and runs rank by rank down to h1 = 63, so e4 is 4 * 8 + 4 = 36. Text
// that names no square gives 127.
TEST(Square, ParseSquareAcceptsLowerCaseBoardSquaresOnly) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"a1", 56},  {"h8", 7},   {"e4", 36},  {"a8", 0}, {"h1", 63}, {"i1", 127},
                 {"a9", 127}, {"A1", 127}, {"a0", 127}, {"", 127}, {"e", 127}};
    for (const auto& c : cases) EXPECT_EQ(ParseSquare(c.text).Index(), c.expected) << c.text;
}

TEST(Square, RanksFilesAndNumberings) {
    const Square a8 = Sq("a8"), e4 = Sq("e4");
    EXPECT_EQ(a8.Rank(WHITE), 8);
    EXPECT_EQ(a8.Rank(BLACK), 1);
    // Counted from a1 instead, e4 is 3 * 8 + 4 = 28. The last argument of FromFileRank picks the
    // side from which ranks are counted: White's fourth is Black's fifth.
    EXPECT_EQ(e4.IndexFromA1(), 28);
    EXPECT_EQ(Square::FromFileRank(5, 4, true), e4);
    EXPECT_EQ(Square::FromFileRank(5, 5, false), e4);
    EXPECT_EQ(e4.FileLetter(), 'e');
    EXPECT_EQ(e4.RankDigit(), '4');
    EXPECT_TRUE(Sq("a8").IsLight());
    EXPECT_TRUE(Sq("h1").IsLight());
    EXPECT_FALSE(Sq("a1").IsLight());
    EXPECT_TRUE(Sq("d1").IsEdge());
    EXPECT_FALSE(Sq("d4").IsEdge());
    EXPECT_TRUE(Square().IsNone());
    EXPECT_FALSE(NoneSquare.IsValid());
}

TEST(Square, StepsOffTheBoardWrapAsBytes) {
    // Stepping up from the top row must not come back as a valid square.
    EXPECT_FALSE(Square(3).Minus(8).IsValid());
    EXPECT_FALSE(Square(3).Minus(16).IsValid());
    EXPECT_FALSE(Square(60).Plus(8).IsValid());
    Square s(10);
    s.Retreat(20);
    EXPECT_FALSE(s.IsValid());
}

TEST(Piece, CodesLettersAndValues) {
    const Piece whiteQueen = Piece::Make(QUEEN, WHITE), blackKnight = Piece::Make(KNIGHT, BLACK);
    EXPECT_EQ(whiteQueen.Code(), 13);
    EXPECT_EQ(whiteQueen.Colour(), WHITE);
    EXPECT_EQ(blackKnight.Colour(), BLACK);
    EXPECT_TRUE(whiteQueen.IsSlider());
    EXPECT_FALSE(blackKnight.IsSlider());
    EXPECT_TRUE(OffBoardPiece.IsMarker());
    // An empty cell reports BLACK, so a colour means nothing until the cell is known to be
    // occupied.
    EXPECT_EQ(EmptyPiece.Colour(), BLACK);
    const int values[8] = {0, 64, 192, 212, 320, 576, 2000, 0};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(PieceValue(type), values[type]);
        EXPECT_EQ(PieceLetter(type), "?PNBRQK?"[type]);
    }
    EXPECT_EQ(PieceTypeFromLetter('K'), KING);
    EXPECT_EQ(PieceTypeFromLetter('k'), MARKER);
    EXPECT_EQ(PieceTypeFromLetter('?'), EMPTY);
    EXPECT_EQ(PieceTypeFromLetter('X'), MARKER);
}

TEST(Material, PackedCountsCarryAtEight) {
    Material m;
    for (int i = 0; i < 8; ++i) m.AddPiece(PAWN);
    for (int type : {KNIGHT, KNIGHT, BISHOP, BISHOP, ROOK, ROOK, QUEEN, KING}) m.AddPiece(type);
    EXPECT_EQ(m.Value(), 8 * 64 + 2 * 192 + 2 * 212 + 2 * 320 + 576 + 2000);
    // A full row of pawns carries into the knights, as the packed format always has.
    EXPECT_EQ(m.Count(PAWN), 0);
    // Each count has three bits, so the eighth pawn makes the knights 2 + 1 = 3. Value still
    // includes all eight pawns, and removing one takes the carry back, leaving 7 pawns and 2
    // knights.
    EXPECT_EQ(m.Count(KNIGHT), 3);
    EXPECT_EQ(m.Count(KING), 1);
    m.RemovePiece(PAWN);
    EXPECT_EQ(m.Count(PAWN), 7);
    EXPECT_EQ(m.Count(KNIGHT), 2);
    EXPECT_FALSE(m.OnlyKing());
    Material king;
    king.AddPiece(KING);
    EXPECT_TRUE(king.OnlyKing());
    king.AddPiece(EMPTY);
    king.AddPiece(MARKER);
    // Five three-bit counts lie below the king's, so one king is 1 << 15 = 32768; EMPTY and MARKER
    // add nothing.
    EXPECT_EQ(king.Signature(), 32768);
}

TEST(Geometry, TargetListsKeepTheirOrder) {
    EXPECT_EQ(ListOf(KnightTargetList(Sq("a8").Index())), Squares({"b6", "c7"}));
    EXPECT_EQ(ListOf(KnightTargetList(Sq("d5").Index())),
              Squares({"e7", "c3", "c7", "e3", "f6", "b4", "f4", "b6"}));
    EXPECT_EQ(ListOf(KingTargetList(Sq("a8").Index())), Squares({"b7", "a7", "b8"}));
    EXPECT_EQ(ListOf(DiagonalRay(Sq("c1").Index(), 0)), Squares({"d2", "e3", "f4", "g5", "h6"}));
    EXPECT_EQ(ListOf(OrthogonalRay(Sq("h4").Index(), 3)),
              Squares({"g4", "f4", "e4", "d4", "c4", "b4", "a4"}));
}

TEST(Geometry, TableTotalsMatchTheBoard) {
    int knights = 0, kings = 0, diagonals = 0, orthogonals = 0;
    for (int s = 0; s < 64; ++s) {
        knights += static_cast<int>(ListOf(KnightTargetList(s)).size());
        kings += static_cast<int>(ListOf(KingTargetList(s)).size());
        for (int d = 0; d < 4; ++d) {
            diagonals += static_cast<int>(ListOf(DiagonalRay(s, d)).size());
            orthogonals += static_cast<int>(ListOf(OrthogonalRay(s, d)).size());
        }
    }
    // Each of the 8 knight jumps fits on 6 * 7 = 42 squares, 336 in all. For kings, 4 corners with
    // 3 targets, 24 edge squares with 5 and 36 inner ones with 8 make 420. A rook sees 14 squares
    // from anywhere: 14 * 64 = 896.
    EXPECT_EQ(knights, 336);
    EXPECT_EQ(kings, 420);
    EXPECT_EQ(diagonals, 560);
    EXPECT_EQ(orthogonals, 896);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(kDiagonalStep[ReverseDiagonal(d)], -kDiagonalStep[d]);
        EXPECT_EQ(kOrthogonalStep[ReverseOrthogonal(d)], -kOrthogonalStep[d]);
    }
}

TEST(Integers, Helpers) {
    EXPECT_EQ(Max(3, -2), 3);
    EXPECT_EQ(Min(3, -2), -2);
    EXPECT_EQ(Abs(-5), 5);
    EXPECT_EQ(Sign(-5), -1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(9), 1);
    EXPECT_EQ(OppositeColour(WHITE), BLACK);
    EXPECT_EQ(OppositeColour(BLACK), WHITE);
    // 7 is neither colour, yet the result is still a valid one.
    EXPECT_EQ(OppositeColour(7), WHITE);
}

}  // namespace
