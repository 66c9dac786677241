// The end of a game in every mode: mate, stalemate and draws, checks, flag falls.
#include "controller_fixture.h"

namespace controller_test {
namespace {

// White: Kg6, Qe7; Black: Kh8. White to move mates with Qg7 or Qe8 and stalemates with Qf7.
constexpr const char* kQueenEnding = "7k/4Q3/6K1/8/8/8/8/8 w - - 0 1";
// White: Ka1; Black: Ka8, Nb2. Kxb2 leaves the bare kings.
constexpr const char* kBareKings = "k7/8/8/8/8/8/1n6/K7 w - - 0 1";

constexpr std::pair<int, int> kEngineBlack{BLACK, PLAYER_COMPUTER};
constexpr std::pair<int, int> kLocalBlack{BLACK, PLAYER_LOCAL};
constexpr std::pair<int, int> kLocalWhite{WHITE, PLAYER_LOCAL};

struct EndCase {
    const char* name;
    const char* fen;
    int mode;
    const char* move;     // the user's move
    const char* message;  // the announcement ("" for none)
    bool over;
    // The player indicator afterwards: a side and who plays it. A finished game goes on naming
    // the side to move with its own player; a network game shows the user once it has ended.
    std::pair<int, int> indicator;
};

class GameEndTable : public Harness, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTable, UserMove) {
    const EndCase c = GetParam();
    StartFrom(c.fen, c.mode);
    DropAndRun(c.move);
    ASSERT_GE(chess->GetLog().GetCursor(), 1);
    EXPECT_EQ(chess->GetLog().GetEntry(0)->ToText().substr(0, 5),
              std::string(c.move).substr(0, 2) +
                  (chess->GetLog().GetEntry(0)->CapturedPiece().IsEmpty() ? "-" : "x") +
                  std::string(c.move).substr(2, 2));
    if (*c.message) {
        ASSERT_FALSE(frame.messages.empty());
        EXPECT_EQ(frame.messages.front(), c.message);
        EXPECT_EQ(frame.messages.size(), 1u);
    } else {
        EXPECT_TRUE(frame.messages.empty()) << frame.messages.front();
    }
    EXPECT_EQ(chess->IsGameOver(), c.over);
    EXPECT_EQ(frame.indicator, c.indicator);
    if (c.over) {
        EXPECT_FALSE(clock.IsRunning());
        EXPECT_FALSE(chess->IsHumanToMove());
        // The board refuses further moves.
        const int logged = chess->GetLog().GetCursor();
        const Move any = BestMove(chess->GetBoard(), *g_pGameHistory, 1);
        if (!any.IsNull()) DropAndRun(any.ToText().c_str());
        EXPECT_EQ(chess->GetLog().GetCursor(), logged);
    } else {
        EXPECT_TRUE(clock.IsRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GameEndTable,
    ::testing::Values(
        // Against the engine: the engine's search shows what the user's move did.
        EndCase{"UserMatesEngine", kQueenEnding, MODE_VS_COMPUTER, "e7g7", "Шах и Мат!", true, kEngineBlack},
        EndCase{"UserStalematesEngine", kQueenEnding, MODE_VS_COMPUTER, "e7f7", "Пат!", true, kEngineBlack},
        EndCase{"UserLeavesBareKings", kBareKings, MODE_VS_COMPUTER, "a1b2", "Ничья!", true, kEngineBlack},
        // Two players: the document tests the position itself; a check is told in English.
        EndCase{"TwoPlayersMate", kQueenEnding, MODE_TWO_PLAYERS, "e7g7", "Шах и Мат!", true, kLocalBlack},
        EndCase{"TwoPlayersStalemate", kQueenEnding, MODE_TWO_PLAYERS, "e7f7", "Пат!", true, kLocalBlack},
        EndCase{"TwoPlayersDraw", kBareKings, MODE_TWO_PLAYERS, "a1b2", "Ничья!", true, kLocalBlack},
        EndCase{"TwoPlayersCheck", kQueenEnding, MODE_TWO_PLAYERS, "e7e5", "Check!", false, kLocalBlack},
        // Network: the same test after the user's move.
        EndCase{"NetworkMate", kQueenEnding, MODE_NETWORK, "e7e8", "Шах и Мат!", true, kLocalWhite},
        EndCase{"NetworkStalemate", kQueenEnding, MODE_NETWORK, "e7f7", "Пат!", true, kLocalWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Harness, EngineMatesTheUser) {
    StartFrom(kQueenEnding, MODE_VS_COMPUTER);
    queue.push_back({ID_COMPUTER_PLAYS_WHITE, true});
    RunUntilIdle();
    ASSERT_EQ(chess->GetLog().GetCursor(), 1);
    ASSERT_EQ(frame.messages, std::vector<std::string>{"Шах и Мат!"});
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_FALSE(chess->IsHumanToMove());
    EXPECT_EQ(frame.indicator, std::make_pair(int(BLACK), int(PLAYER_LOCAL)));
}

// The engine's own result only tells of the position it searched: a draw (or a stalemate) its
// move makes shows in the position the user is left with.
TEST_F(Harness, EngineMoveThatLeavesBareKingsEndsTheGame) {
    // White: Kh1, Ra4; Black engine: Kb3, which takes the rook.
    StartFrom("8/8/8/8/R7/1k6/8/7K w - - 0 1", MODE_VS_COMPUTER);
    DropAndRun("h1g1");
    ASSERT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_EQ(chess->GetLog().GetEntry(1)->GetText(), "Kxa4");
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Ничья!"});
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_TRUE(queue.empty());  // no thinking on the user's time after the end
}

TEST_F(Harness, EngineCheckIsToldInRussianTheUsersCheckNotAtAll) {
    // White: Ke1, Qd1; Black engine: Ke8, Qh5. The user's Qd7 gives check; the engine answers.
    StartFrom("4k3/8/8/7q/8/8/8/3QK3 w - - 0 1", MODE_VS_COMPUTER);
    DropAndRun("d1d7");
    ASSERT_EQ(chess->GetLog().GetCursor(), 2);
    const bool userInCheck = !chess->GetBoard().NotInCheck();
    EXPECT_EQ(frame.messages, userInCheck ? std::vector<std::string>{"Шах!"} : std::vector<std::string>{});
}

TEST_F(Harness, ThreefoldRepetitionInTwoPlayersIsADraw) {
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_TWO_PLAYERS);
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int ply = 0; ply < 9; ++ply) {
        EXPECT_FALSE(chess->IsGameOver()) << ply;
        DropAndRun(shuffle[ply % 4]);
    }
    // The position after 1. Nf3 has now come up three times.
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Ничья!"});
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_EQ(chess->GetLog().GetCursor(), 9);
}

// A whole game in one minute each; the engine (Black) has one second left.
TEST_F(Harness, EnginesFlagFallsDuringItsSearch) {
    SetLimit(LIMIT_GAME, 0, 1);
    clock.SetLimit(1, BLACK);
    onPump = [&](int) {
        // A second passes with every searched move; the search's own timer ticks the clock.
        seconds.now += 1;
        queue.push_front({0, false});
    };
    DropAndRun("e2e4");
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Black loses on time!"});
    EXPECT_EQ(chess->GetLog().GetCursor(), 1);  // the engine's move of that search is not applied
    EXPECT_TRUE(clock.HasExpired());
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_FALSE(chess->IsHumanToMove());
    EXPECT_EQ(CountNested(ID_LOSS_ON_TIME), 0);  // sent inside the search, re-posted after it
    EXPECT_EQ(Count(ID_LOSS_ON_TIME), 1);
}

TEST_F(Harness, UsersFlagFallsBetweenMoves) {
    SetLimit(LIMIT_TOURNAMENT, 40, 1);
    clock.SetLimit(1, WHITE);
    seconds.now += 2;
    clock.FireTimers();
    EXPECT_EQ(frame.messages, std::vector<std::string>{"White loses on time!"});
    EXPECT_TRUE(chess->IsGameOver());
    DropAndRun("e2e4");
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
    EXPECT_FALSE(clock.IsRunning());
}

}  // namespace
}  // namespace controller_test
