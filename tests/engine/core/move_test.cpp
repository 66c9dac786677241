/*
 * Checks the move value types against positions given as FEN text or reached by playing moves. A
 * plain Move holds squares and a promotion; DetailedMove and UndoMove are built from a move plus
 * the board it is about to be played on. They must therefore be constructed before MakeMove
 * changes that board. The expected values cover classification, text, equality, reset, sound codes
 * and saved state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/board.h"
#include "engine/move.h"
#include "test_util.h"

namespace {

// The kind comes from the board, not from the move text: e1g1 with castling rights is a castle,
// while e1f1 by the same king is normal. The first row shows that a pawn reaching the last rank
// counts as a promotion even when no piece is named.
TEST(DetailedMove, ClassifiesFromTheBoard) {
    const struct {
        const char* fen;
        const char* move;
        int kind;
        int captured;  // piece code
        const char* text;
    } cases[] = {
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", KIND_PROMOTION, 0, "e7-e8"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", KIND_PROMOTION, 0, "e7-e8=Q"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", KIND_EN_PASSANT, Piece::Make(PAWN, BLACK).Code(),
         "e5xd6"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", KIND_CASTLE_KING, 0, "o-o"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", KIND_CASTLE_QUEEN, 0, "o-o-o"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1f1", KIND_NORMAL, 0, "e1-f1"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", KIND_NORMAL, Piece::Make(PAWN, BLACK).Code(), "e4xd5"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", KIND_PROMOTION, Piece::Make(ROOK, BLACK).Code(),
         "a7xb8=N"},
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        const DetailedMove move(board, Mv(c.move));
        EXPECT_EQ(move.GetKind(), c.kind) << c.move;
        EXPECT_EQ(move.CapturedPiece().Code(), c.captured) << c.move;
        // Building the DetailedMove leaves the board unchanged, so the from square still holds the
        // mover here.
        EXPECT_EQ(move.MovedPiece(), board.At(Mv(c.move).From())) << c.move;
        EXPECT_EQ(move.ToText(), c.text);
    }
}

TEST(Move, TextForms) {
    EXPECT_EQ(NullMove.ToText(), "(null)");
    EXPECT_EQ(Mv("e1g1").ToText(), "e1-g1");
    EXPECT_EQ(Mv("e7e8q").ToText(), "e7-e8=Q");
    const DetailedMove empty;
    EXPECT_EQ(empty.ToText(), "(null)");
    EXPECT_TRUE(empty.MovedPiece().IsMarker());
    EXPECT_TRUE(empty.CapturedPiece().IsMarker());
    // Results are values: two texts in one expression do not overwrite each other.
    EXPECT_NE(Mv("e2e4").ToText(), Mv("d2d4").ToText());
}

TEST(Move, ResetKeepsThePromotion) {
    Move move = Mv("e7e8q");
    move.Reset();
    EXPECT_TRUE(move.IsNull());
    // IsNull must not depend on the promotion, which survives Reset.
    EXPECT_EQ(move.Promotion(), QUEEN);
    DetailedMove detailed(Board(), Mv("e2e4"));
    detailed.Reset();
    EXPECT_TRUE(detailed.IsNull());
    EXPECT_TRUE(detailed.MovedPiece().IsMarker());
}

TEST(Move, EqualityIgnoresOrComparesTheDetails) {
    const Board board = FromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
    const DetailedMove capture(board, Mv("e4d5"));
    DetailedMove other = capture;
    EXPECT_TRUE(capture.IsSame(other));
    // Squares count from a8 row by row: 36 = 4 * 8 + 4 is e4 and 27 = 3 * 8 + 3 is d5. Both are
    // empty on the start board, so the squares match the capture but the recorded pieces do not.
    const DetailedMove onEmpty(Board(), Square(36), Square(27), kNoPromotion);
    EXPECT_TRUE(MoveEquals(capture, onEmpty));
    EXPECT_FALSE(MovesDiffer(capture, onEmpty));
    EXPECT_FALSE(capture.IsSame(onEmpty));
}

TEST(DetailedMove, AnnouncesSoundCodesInOrder) {
    Board board;
    std::vector<int> codes;
    auto post = [&](int code) { codes.push_back(code); };
    const DetailedMove e4(board, Mv("e2e4"));
    e4.Announce(true, true, post);
    EXPECT_EQ(codes, (std::vector<int>{997, 1501, 1012, 1128}));
    board.MakeMove(e4);
    board.MakeMove(DetailedMove(board, Mv("d7d5")));
    board.MakeMove(DetailedMove(board, Mv("b1c3")));
    // The callback appends, so the list must be emptied before each new announcement.
    codes.clear();
    DetailedMove(board, Mv("d5e4")).Announce(true, true, post);
    EXPECT_EQ(codes, (std::vector<int>{998, 1501, 1035, 999, 1509, 1128}));
    codes.clear();
    // With the second flag off, the first code alone remains.
    DetailedMove(board, Mv("d5e4")).Announce(true, false, post);
    EXPECT_EQ(codes, (std::vector<int>{998}));
    codes.clear();
    DetailedMove(board, Mv("d5e4")).Announce(false, false, post);
    EXPECT_TRUE(codes.empty());
}

TEST(UndoMove, SavesTheStateBeforeTheMove) {
    Board board;
    Play(board, {"e2e4"});
    const UndoMove undo(board, Mv("g8f6"));
    EXPECT_EQ(undo.SavedHash(), board.Hash());
    // The saved en passant square is that of the double-stepped pawn, not the e3 square behind it,
    // and it is filed under the side that moved.
    EXPECT_EQ(undo.SavedEnPassant(WHITE), Sq("e4"));
    EXPECT_TRUE(undo.SavedEnPassant(BLACK).IsNone());
    EXPECT_EQ(undo.SavedCastleStatus(WHITE), CASTLE_BOTH);
    static_assert(std::is_trivially_copyable_v<UndoMove>);
}

}  // namespace
