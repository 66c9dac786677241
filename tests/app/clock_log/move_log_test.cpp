/*
 * Checks that a log entry keeps both the move and the text given with it, and that it holds enough
 * to undo the move on a real board.
 */
#include "app/game/move_log.h"

#include <gtest/gtest.h>

#include "engine/board.h"

namespace {

UndoMove Play(Board& board, const char* from, const char* to) {
    // Built before MakeMove, while the board still holds the position to be restored.
    const UndoMove move(board, ParseSquare(from), ParseSquare(to), kNoPromotion);
    board.MakeMove(move);
    return move;
}

TEST(MoveLog, KeepsTheMoveAndItsText) {
    Board board;
    board.SetInitial();
    CMoveLog log;
    log.Add({Play(board, "e2", "e4"), "e4"});
    log.Add({Play(board, "d7", "d5"), "d5"});
    log.Add({Play(board, "e4", "d5"), "exd5"});
    ASSERT_EQ(log.GetTotal(), 3);
    const LoggedMove* last = log.GetLastEntry();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetText(), "exd5");
    EXPECT_EQ(last->ToText(), "e4xd5");
    EXPECT_EQ(last->MovedPiece().Type(), 1);
    EXPECT_EQ(last->CapturedPiece().Type(), 1);

    // Taking a move back and unmaking the entry restores the position it was made in.
    ASSERT_TRUE(log.StepBack());
    // StepBack moves only the cursor, from 3 to 2, which is now the index of the move taken back.
    // The board is unmade separately.
    board.UnmakeMove(log.GetEntry(log.GetCursor())->GetMove());
    EXPECT_EQ(board.Hash(), log.GetEntry(2)->SavedHash());
}

}  // namespace
