// The turn cycle against the engine: the user's move, the engine's answer, whole games, and
// thinking on the user's time interrupted by the user's move.
#include "controller_fixture.h"

#include <fstream>
#include <iterator>

#include "engine/opening_book.h"

namespace controller_test {
namespace {

using TurnCycle = Harness;

TEST_F(TurnCycle, UserMoveThenEngineAnswersWithClockLogAndSounds) {
    DropAndRun("e2e4");
    ASSERT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_EQ(LoggedSan()[0], "e4");
    EXPECT_EQ(chess->GetSideToMove(), WHITE);
    EXPECT_TRUE(chess->IsHumanToMove());
    EXPECT_FALSE(chess->IsGameOver());
    EXPECT_EQ(clock.GetRunningColour(), WHITE);
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_TRUE(clock.ticking);  // restarted after the search
    EXPECT_EQ(sounds, (std::vector<int>{997, 998}));
    EXPECT_FALSE(frame.blink);
    EXPECT_EQ(frame.info, "2 " + chess->GetLog().GetEntry(1)->ToText());
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_EQ(view.hints, 1);
    // Without "Think When Idle" nothing waits in the queue once the engine has moved.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(TurnCycle, ShownComputerMoveIsHighlightedForASecondFirst) {
    SetFlags(false, false, true);
    DropAndRun("d2d4");
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_TRUE(MoveEquals(view.shown[0], *chess->GetLog().GetEntry(1)));
    EXPECT_EQ(frame.waited, 1);
}

// A whole game: the user's side is played by a deeper search, the engine answers at one ply.
TEST_F(TurnCycle, WholeGameAgainstTheEngineEndsWithAnAnnouncement) {
    for (int ply = 0; ply < 300 && !chess->IsGameOver(); ++ply) {
        ASSERT_TRUE(chess->IsHumanToMove());
        const Move move = BestMove(chess->GetBoard(), *g_pGameHistory, 2);
        ASSERT_FALSE(move.IsNull());
        Drop(move.ToText().c_str());
        RunUntilIdle();
    }
    ASSERT_TRUE(chess->IsGameOver()) << GetFen(chess->GetBoard());
    ASSERT_FALSE(frame.messages.empty());
    const std::string last = frame.messages.back();
    EXPECT_TRUE(last == "Шах и Мат!" || last == "Пат!" || last == "Ничья!") << last;
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_FALSE(chess->IsHumanToMove());
    // A drop after the end changes nothing.
    const std::string fen = GetFen(chess->GetBoard());
    const Move any = BestMove(chess->GetBoard(), *g_pGameHistory, 1);
    if (!any.IsNull()) DropAndRun(any.ToText().c_str());
    EXPECT_EQ(GetFen(chess->GetBoard()), fen);
}

// Engine against engine with thinking on the user's time: every user move arrives while the
// pondering search runs, stops it first and is played once the search has unwound.
TEST_F(TurnCycle, UserMovesDuringPonderingStopTheSearchFirst) {
    SetFlags(true, false);
    int idlePumps = 0;
    int interrupted = 0;
    onPump = [&](int) {
        if (!chess->IsHumanToMove() || SearchEngine::ActiveSearches() != 1 || !queue.empty()) return;
        if (++idlePumps < 40) return;
        idlePumps = 0;
        if (interrupted == 12) {
            // Enough: the last pondering is stopped by a guarded command and not started again.
            SetFlags(false, false);
            queue.push_back({ID_PONDER, false});
            ++interrupted;
            return;
        }
        if (interrupted > 12) return;
        ++interrupted;
        const Move move = BestMove(chess->GetBoard(), *g_pGameHistory, 1);
        Drop(move.ToText().c_str());
    };
    DropAndRun("e2e4");  // the engine answers, then ponders; the hook plays on from there
    EXPECT_GE(interrupted, 6);
    EXPECT_GE(chess->GetLog().GetCursor(), 2 * interrupted - 2);
    EXPECT_EQ(maxActiveSeen, 1);
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
    if (!chess->IsGameOver()) {
        EXPECT_TRUE(chess->IsHumanToMove());
    }
}

TEST_F(TurnCycle, StaleOrIllegalDropsAreIgnored) {
    struct Case {
        const char* move;
        const char* why;
    } cases[] = {{"e2e5", "not a legal move"}, {"e7e5", "the engine's colour"}, {"a3a4", "an empty square"}};
    for (const Case& c : cases) {
        Drop(c.move);
        RunUntilIdle();
        EXPECT_EQ(chess->GetLog().GetCursor(), 0) << c.why;
        EXPECT_TRUE(chess->IsHumanToMove()) << c.why;
    }
}

TEST_F(TurnCycle, ComputerTakesTheSideToMoveOnlyAgainstTheEngine) {
    queue.push_back({ID_COMPUTER_PLAYS_WHITE, true});
    RunUntilIdle();
    EXPECT_EQ(chess->GetEngineColour(), WHITE);
    ASSERT_EQ(chess->GetLog().GetCursor(), 1);  // the engine moved for White
    EXPECT_TRUE(chess->IsHumanToMove());

    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_TWO_PLAYERS);
    queue.push_back({ID_COMPUTER_PLAYS_WHITE, true});
    RunUntilIdle();
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);  // never for a person
    EXPECT_TRUE(chess->IsHumanToMove());
    queue.push_back({ID_GO, false});
    RunUntilIdle();
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
}

TEST_F(TurnCycle, NewGameStartsOverFromTheStartPosition) {
    DropAndRun("e2e4");
    queue.push_back({ID_NEW_GAME, true});
    RunUntilIdle();
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
    EXPECT_EQ(g_pGameHistory->GetCount(), 0);
    EXPECT_EQ(GetFen(chess->GetBoard()), startFen);
    EXPECT_TRUE(chess->IsHumanToMove());
    EXPECT_EQ(clock.GetRunningColour(), WHITE);
}

struct PromotionCase {
    int radio;  // the promotion dialog's selected radio button, 0 for none
    const char* san;
};

class Promotion : public Harness, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(Promotion, DialogChoiceIsPlayedLoggedAndRecorded) {
    StartFrom("8/P6k/8/8/8/8/8/K7 w - - 0 1", MODE_TWO_PLAYERS);
    frame.promotionRadio = GetParam().radio;
    DropAndRun("a7a8");
    EXPECT_EQ(frame.promotionAsked, std::vector<bool>{true});
    EXPECT_EQ(LoggedSan(), std::vector<std::string>{GetParam().san});
    EXPECT_EQ(chess->GetSan(), GetParam().san);
    EXPECT_EQ(chess->GetMove().Promotion(), chess->GetLog().GetEntry(0)->Promotion());
    EXPECT_EQ(std::string(1, "?PNBRQK?"[chess->GetBoard().At(Square(0)).Type()]),
              std::string(1, GetParam().san[3]));
}

INSTANTIATE_TEST_SUITE_P(Choices, Promotion,
                         ::testing::Values(PromotionCase{2001, "a8=Q"}, PromotionCase{2002, "a8=R"},
                                           PromotionCase{2003, "a8=N"}, PromotionCase{2004, "a8=B"},
                                           PromotionCase{0, "a8=Q"}, PromotionCase{2005, "a8=Q"}));

TEST_F(TurnCycle, BlackPromotesAgainstTheEngineThroughItsOwnDialog) {
    // White engine: Kh1; Black user: Ka8 with a pawn on b2.
    StartFrom("k7/8/8/8/8/8/1p6/7K b - - 0 1", MODE_VS_COMPUTER);
    frame.promotionRadio = 2002;
    DropAndRun("b2b1");
    EXPECT_EQ(frame.promotionAsked, std::vector<bool>{false});
    ASSERT_GE(chess->GetLog().GetCursor(), 2);
    EXPECT_EQ(LoggedSan()[0], "b1=R");
}

#ifdef KORV_BOOK_DIR
std::vector<uint8_t> ReadBook(const char* name) {
    std::ifstream in(std::string(KORV_BOOK_DIR) + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(TurnCycleBook, BookMoveIsPlayedWithoutASearchOrTheClockStopped) {
    const std::vector<uint8_t> white = ReadBook("BOOKW");
    const std::vector<uint8_t> black = ReadBook("BOOKB");
    ChessEnvironment environment;
    environment.whiteBook = white;
    environment.blackBook = black;
    Chess chess(environment);
    ManualSeconds seconds;
    FakeClock clock(seconds);
    chess.SetClock(&clock);
    OptionFlags flags = g_pOptions->GetPreferences();
    flags.useBook = 1;
    flags.thinkWhenIdle = 0;
    g_pOptions->SetPreferences(flags);
    chess.SetEngineColour(WHITE);
    clock.ticking = true;
    chess.OnGo();
    ASSERT_EQ(chess.GetLog().GetCursor(), 1);
    EXPECT_EQ(chess.GetResult().code, RESULT_NORMAL);
    EXPECT_EQ(chess.GetResult().completedDepth, 0);
    EXPECT_TRUE(clock.ticking);
    Move listed[8];
    Board start;
    const int n = chess.GetBook()->List(start, listed, 8);
    bool inBook = false;
    for (int i = 0; i < n; ++i) inBook |= MoveEquals(listed[i], *chess.GetLog().GetEntry(0));
    EXPECT_TRUE(inBook);
}
#endif

// A move that reaches the document from the queue is played only for a person's colour: the
// board view refuses such drops, but a queued one (posted before the turn changed) gets past it.
TEST_F(Harness, AQueuedMoveOfTheEnginesColourIsNotPlayed) {
    // The computer takes White; the user's move was queued before its search started.
    queue.push_back({ID_COMPUTER_PLAYS_WHITE, true});
    Drop("a2a3");
    RunUntilIdle();
    ASSERT_EQ(chess->GetLog().GetCursor(), 1);
    EXPECT_NE(chess->GetLog().GetEntry(0)->ToText(), "a2-a3");
    EXPECT_EQ(chess->GetEngineColour(), WHITE);
    EXPECT_EQ(chess->GetSideToMove(), BLACK);
    EXPECT_TRUE(chess->IsHumanToMove());
}

}  // namespace
}  // namespace controller_test
