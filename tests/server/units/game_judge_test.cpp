// The judge applies moves as clients do and sees how games end.
#include <gtest/gtest.h>

#include "server/game_judge.h"
#include "tests/server/support/test_client.h"

namespace server {
namespace {

using server_test::SquareOf;

struct Step {
    const char* from;
    const char* to;
    int promotion;
    MoveVerdict verdict;
};

void Play(const std::vector<Step>& steps) {
    GameJudge judge;
    for (const Step& s : steps)
        EXPECT_EQ(judge.Play(SquareOf(s.from), SquareOf(s.to), s.promotion), s.verdict) << s.from << s.to;
}

TEST(GameJudge, FoolsMateIsMateForTheMover) {
    Play({{"f2", "f3", 7, MoveVerdict::kPlayed},
          {"e7", "e5", 7, MoveVerdict::kPlayed},
          {"g2", "g4", 7, MoveVerdict::kPlayed},
          {"d8", "h4", 7, MoveVerdict::kMate}});
}

TEST(GameJudge, RefusedMovesLeaveThePositionAlone) {
    GameJudge judge;
    EXPECT_EQ(judge.Play(SquareOf("e7"), SquareOf("e5"), 7), MoveVerdict::kIllegal);  // not Black's turn
    EXPECT_EQ(judge.Play(SquareOf("e2"), SquareOf("e5"), 7), MoveVerdict::kIllegal);
    EXPECT_EQ(judge.Play(SquareOf("e2"), SquareOf("e4"), 5),
              MoveVerdict::kIllegal);  // a promotion type off the last rank
    EXPECT_EQ(judge.Play(64, 0, 7), MoveVerdict::kIllegal);
    EXPECT_EQ(judge.Play(-1, 200, 7), MoveVerdict::kIllegal);
    EXPECT_EQ(judge.SideToMove(), WHITE);
    EXPECT_EQ(judge.Play(SquareOf("e2"), SquareOf("e4"), 7), MoveVerdict::kPlayed);
    EXPECT_EQ(judge.SideToMove(), BLACK);
}

TEST(GameJudge, APawnReachingTheLastRankNeedsAPromotionPiece) {
    // White's h-pawn marches to capture on g8: without a piece type, or with a king, it is refused.
    const std::vector<Step> opening = {
        {"h2", "h4", 7, MoveVerdict::kPlayed}, {"g7", "g5", 7, MoveVerdict::kPlayed},
        {"h4", "g5", 7, MoveVerdict::kPlayed}, {"h7", "h6", 7, MoveVerdict::kPlayed},
        {"g5", "h6", 7, MoveVerdict::kPlayed}, {"a7", "a6", 7, MoveVerdict::kPlayed},
        {"h6", "h7", 7, MoveVerdict::kPlayed}, {"a6", "a5", 7, MoveVerdict::kPlayed}};
    for (int promotion : {2, 3, 4, 5}) {
        GameJudge judge;
        for (const Step& s : opening)
            ASSERT_EQ(judge.Play(SquareOf(s.from), SquareOf(s.to), s.promotion), s.verdict);
        EXPECT_EQ(judge.Play(SquareOf("h7"), SquareOf("g8"), 7), MoveVerdict::kIllegal);
        EXPECT_EQ(judge.Play(SquareOf("h7"), SquareOf("g8"), 6), MoveVerdict::kIllegal);
        EXPECT_EQ(judge.Play(SquareOf("h7"), SquareOf("g8"), promotion), MoveVerdict::kPlayed) << promotion;
    }
}

TEST(GameJudge, StalemateEndsTheGameDrawn) {
    // The quickest known stalemate (Sam Loyd's ten moves).
    Play({{"e2", "e3", 7, MoveVerdict::kPlayed},
          {"a7", "a5", 7, MoveVerdict::kPlayed},
          {"d1", "h5", 7, MoveVerdict::kPlayed},
          {"a8", "a6", 7, MoveVerdict::kPlayed},
          {"h5", "a5", 7, MoveVerdict::kPlayed},
          {"h7", "h5", 7, MoveVerdict::kPlayed},
          {"a5", "c7", 7, MoveVerdict::kPlayed},
          {"a6", "h6", 7, MoveVerdict::kPlayed},
          {"h2", "h4", 7, MoveVerdict::kPlayed},
          {"f7", "f6", 7, MoveVerdict::kPlayed},
          {"c7", "d7", 7, MoveVerdict::kPlayed},
          {"e8", "f7", 7, MoveVerdict::kPlayed},
          {"d7", "b7", 7, MoveVerdict::kPlayed},
          {"d8", "d3", 7, MoveVerdict::kPlayed},
          {"b7", "b8", 7, MoveVerdict::kPlayed},
          {"d3", "h7", 7, MoveVerdict::kPlayed},
          {"b8", "c8", 7, MoveVerdict::kPlayed},
          {"f7", "g6", 7, MoveVerdict::kPlayed},
          {"c8", "e6", 7, MoveVerdict::kStalemate}});
}

TEST(GameJudge, TheThirdRepetitionIsADraw) {
    // The knights go out and back. The position after 1.Nf3 is there for the third time at ply 9
    // (the start position, before any move, does not count).
    const char* shuffle[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    GameJudge judge;
    int plies = 0;
    MoveVerdict verdict = MoveVerdict::kPlayed;
    while (verdict == MoveVerdict::kPlayed && plies < 40) {
        const auto& step = shuffle[plies % 4];
        verdict = judge.Play(SquareOf(step[0]), SquareOf(step[1]), 7);
        ++plies;
    }
    EXPECT_EQ(verdict, MoveVerdict::kDraw);
    EXPECT_EQ(plies, 9);
}

}  // namespace
}  // namespace server
