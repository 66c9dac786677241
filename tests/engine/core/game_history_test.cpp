/*
 * Checks how the game history counts earlier occurrences of a position, for draws by repetition.
 * An entry pairs the board reached with the move that led there; the count compares hash and
 * castle status and goes back no further than an irreversible move. Push and Pop must also keep
 * the per-hash counters in step with the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_history.h"
#include "test_util.h"

namespace {

// The move record is built before the move is made, because it reads the moving piece from the old
// board; the push comes after, so that the entry holds the position reached.
void PlayAndPush(Board& board, GameHistory& history, const std::vector<std::string>& moves) {
    for (const auto& text : moves) {
        const DetailedMove move(board, Mv(text));
        board.MakeMove(move);
        history.Push(board, move);
    }
}

TEST(GameHistory, KnightDanceRepeatsTheStartPosition) {
    Board board;
    GameHistory history;
    const std::vector<std::string> dance = {"g1f3", "g8f6", "f3g1", "f6g8"};
    PlayAndPush(board, history, dance);
    // The start position itself is not in the list, so its return counts once.
    EXPECT_EQ(history.RepetitionCount(board), 1);
    PlayAndPush(board, history, dance);
    EXPECT_EQ(history.RepetitionCount(board), 2);
    EXPECT_EQ(history.GetCount(), 8);
    // Play makes the move without pushing it, so the new position has no entry to match.
    Play(board, {"b1c3"});
    EXPECT_EQ(history.RepetitionCount(board), 0);
}

TEST(GameHistory, IrreversibleMovesHideEarlierOccurrences) {
    const struct {
        const char* fen;
        const char* move;
    } irreversible[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e3"}, {"4k3/8/3p4/8/4N3/8/8/4K3 w - - 0 1", "e4d6"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1"},  {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6"},
        {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q"},
    };
    for (const auto& c : irreversible) {
        // Two entries of one position; the later one records an irreversible move, so the walk
        // stops at it. Only hashes and statuses are compared, so any board serves as the position.
        Board position;
        GameHistory history;
        // The first entry is reversible and would match too; a count of 1 shows that the second
        // entry counts itself and then hides it.
        history.Push(position, DetailedMove(Board(), Mv("g1f3")));
        history.Push(position, DetailedMove(FromFen(c.fen), Mv(c.move)));
        EXPECT_EQ(history.RepetitionCount(position), 1) << c.move;
        // The control case: with two reversible knight moves the walk reaches both entries.
        GameHistory reversible;
        reversible.Push(position, DetailedMove(Board(), Mv("g1f3")));
        reversible.Push(position, DetailedMove(Board(), Mv("b1c3")));
        EXPECT_EQ(reversible.RepetitionCount(position), 2);
    }
}

TEST(GameHistory, CastleStatusIsPartOfThePosition) {
    Board board = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    GameHistory history;
    history.Push(board, DetailedMove(Board(), Mv("g1f3")));
    Board other = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1");
    // The hash leaves castling out, so only the separate status comparison can tell these
    // positions apart.
    EXPECT_EQ(other.Hash(), board.Hash());
    EXPECT_EQ(history.RepetitionCount(other), 0);
    EXPECT_EQ(history.RepetitionCount(board), 1);
}

TEST(GameHistory, PopUndoesPushAndIgnoresAnEmptyList) {
    GameHistory history;
    // Popping an empty list must leave the count at 0 and not take it to -1.
    history.Pop();
    EXPECT_EQ(history.GetCount(), 0);
    Board board;
    EXPECT_EQ(history.RepetitionCount(board), 0);
    PlayAndPush(board, history, {"e2e4", "e7e5"});
    const int counter = history.Counter(board.Hash());
    // The knight move is not made on the board, so this push counts the same hash a second time
    // and the pop must take exactly that one back.
    history.Push(board, DetailedMove(board, Mv("g1f3")));
    history.Pop();
    EXPECT_EQ(history.Counter(board.Hash()), counter);
    history.Pop();
    history.Pop();
    for (uint32_t h = 0; h < 128; ++h) EXPECT_EQ(history.Counter(h), 0);
    EXPECT_EQ(history.GetCount(), 0);
}

}  // namespace
