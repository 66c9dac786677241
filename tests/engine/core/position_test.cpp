/*
 * Exercises ValidatePosition on boards whose cells were written by hand. One test takes a legal
 * set-up and expects castling rights, double-step squares and kept fields to be brought into line
 * with the cells. The other breaks one rule at a time and expects the matching PositionError, with
 * the board left as it was.
 */
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/position.h"
#include "test_util.h"

namespace {

// The set-up path: cells, side, statuses and double-step squares written by hand, then checked.
TEST(ValidatePosition, RebuildsAValidSetUpAndReconcilesItsState) {
    Board board;
    board.Clear();
    board.At(Sq("e1")) = Piece::Make(KING, WHITE);
    board.At(Sq("h1")) = Piece::Make(ROOK, WHITE);
    board.At(Sq("e8")) = Piece::Make(KING, BLACK);
    board.At(Sq("d5")) = Piece::Make(PAWN, BLACK);
    board.At(Sq("e5")) = Piece::Make(PAWN, WHITE);
    board.SetCastleStatus(WHITE, CASTLE_BOTH);  // no rook on a1
    board.SetCastleStatus(BLACK, CASTLE_BOTH);  // no rooks at all
    board.SetEnPassantSquare(BLACK, Sq("d5"));  // the pawn stands there, d6 and d7 are empty
    board.SetEnPassantSquare(WHITE, Sq("e5"));  // White is to move: its own entry means nothing
    ASSERT_EQ(ValidatePosition(board), PositionError::None);
    EXPECT_EQ(board.CastleStatus(WHITE), CASTLE_KING_SIDE);
    EXPECT_EQ(board.CastleStatus(BLACK), CASTLE_NONE);
    EXPECT_EQ(board.EnPassantSquare(BLACK), Sq("d5"));
    EXPECT_TRUE(board.EnPassantSquare(WHITE).IsNone());
    EXPECT_EQ(board.KingSquare(WHITE), Sq("e1"));
    // Assigning through At writes the cell alone, so piece lists, material and attacks match a
    // rebuild only if ValidatePosition has refreshed them.
    EXPECT_EQ(CompareWithRebuild(board), "");
    EXPECT_EQ(board.Hash(), board.ComputeHash());
}

TEST(ValidatePosition, RefusesWithoutTouchingTheBoard) {
    const struct {
        const char* what;
        const char* square;
        Piece piece;
        PositionError error;
    } cases[] = {
        {"second white king", "d4", Piece::Make(KING, WHITE), PositionError::KingCount},
        {"no black king", "e8", EmptyPiece, PositionError::KingCount},
        {"pawn on the last rank", "a8", Piece::Make(PAWN, WHITE), PositionError::PawnOnEdgeRank},
        {"black king in check, white to move", "e4", Piece::Make(ROOK, WHITE),
         PositionError::OpponentInCheck},
        {"marker piece", "d4", OffBoardPiece, PositionError::BadPiece},
    };
    for (const auto& c : cases) {
        Board board = FromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
        board.At(Sq(c.square)) = c.piece;
        // Copied after the bad piece is written: the board must stay as it was passed in, not
        // return to the FEN position.
        const Board written = board;
        EXPECT_EQ(ValidatePosition(board), c.error) << c.what;
        EXPECT_TRUE(board == written) << c.what;
        EXPECT_STRNE(PositionErrorText(c.error), "");
    }
    Board crowded = FromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // Squares 16 to 32 run from a6 to a4, clear of both kings; 17 knights and the king make 18
    // white pieces for 16 slots.
    for (int s = 16; s < 33; ++s) crowded.At(Square(s)) = Piece::Make(KNIGHT, WHITE);
    EXPECT_EQ(ValidatePosition(crowded), PositionError::TooManyPieces);
}

}  // namespace
