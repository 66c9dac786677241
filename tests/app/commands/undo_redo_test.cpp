// Taking moves back and replaying them over a scripted game of four plies, in each mode: board,
// history and log stay in step (the harness checks after every command), the clock follows the
// side to move, and the engine starts exactly when it is its colour's turn against the computer.
#include <algorithm>

#include "commands_fixture.h"

namespace commands_test {
namespace {

// Commands given back to back, as the main window's buttons give them, before the queue runs.
struct Step {
    const char* ops;            // 'U' take back, 'R' replay
    std::vector<int> returned;  // what each handler gives
    int cursor;                 // the log's cursor right after them
    bool engineAsked;           // the engine's colour is to move and its move was asked for
    int cursorAfterRun;         // once the queue has run (the engine may have moved)
};

struct UndoCase {
    const char* name;
    int mode;
    std::vector<Step> steps;
};

class UndoRedo : public CommandsHarness, public ::testing::WithParamInterface<UndoCase> {
protected:
    // Four plies: the user plays White; Black is the engine, the other player or the remote one.
    void PlayScript(int mode) {
        StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", mode);
        for (const char* white : {"e2e4", "g1f3"}) {
            DropAndRun(white);
            const char* black = white[0] == 'e' ? "e7e5" : "b8c6";
            if (mode == MODE_TWO_PLAYERS) DropAndRun(black);
            if (mode == MODE_NETWORK) {
                // What the network game flow does with the opponent's move.
                const Move reply = ParseCoordinateMove(black, BLACK);
                chess->SetMove(UndoMove(chess->GetBoard(), reply));
                chess->ApplyMove(reply, nullptr, true);
            }
        }
        ASSERT_EQ(chess->GetLog().GetCursor(), 4);
        ASSERT_TRUE(chess->IsHumanToMove());
    }
};

TEST_P(UndoRedo, StepsThroughTheGame) {
    const UndoCase& c = GetParam();
    PlayScript(c.mode);
    int emptyTakeBacks = 0;
    for (size_t n = 0; n < c.steps.size(); ++n) {
        const Step& s = c.steps[n];
        SCOPED_TRACE(testing::Message() << c.name << " step " << n << " " << s.ops);
        const int gosBefore = Count(ID_GO);
        for (size_t k = 0; s.ops[k]; ++k) {
            const int returned = s.ops[k] == 'U' ? chess->OnTakeBack() : chess->OnForward();
            EXPECT_EQ(returned, s.returned[k]) << k;
            if (s.ops[k] == 'U' && returned == 0) ++emptyTakeBacks;
            ExpectConsistent();
        }
        EXPECT_EQ(chess->GetLog().GetCursor(), s.cursor);
        EXPECT_EQ(chess->GetLog().GetTotal(), 4);  // nothing logged twice, nothing dropped
        EXPECT_EQ(chess->GetSideToMove(), s.cursor % 2 ? BLACK : WHITE);
        // Whose turn it is follows from the position: the user plays White unless both sides
        // are people at this board.
        EXPECT_EQ(chess->IsHumanToMove(), c.mode == MODE_TWO_PLAYERS || chess->GetSideToMove() == WHITE);
        const bool asked =
            std::any_of(queue.begin(), queue.end(), [](const Posted& p) { return p.id == ID_GO; });
        EXPECT_EQ(asked && !chess->IsHumanToMove(), s.engineAsked);
        EXPECT_EQ(clock.GetRunningColour(), chess->GetSideToMove());
        EXPECT_TRUE(clock.IsRunning());
        EXPECT_EQ(frame.indicator.first, chess->GetSideToMove());
        EXPECT_EQ(chess->GetSan(), s.cursor ? chess->GetLog().GetEntry(s.cursor - 1)->GetText() : "");
        RunUntilIdle();
        EXPECT_EQ(chess->GetLog().GetCursor(), s.cursorAfterRun);
        // Only a request made for the engine's own turn gets a search; a stale one is dropped.
        EXPECT_EQ(chess->GetLog().GetCursor() != s.cursor, s.engineAsked);
        if (c.mode != MODE_VS_COMPUTER) {
            EXPECT_EQ(Count(ID_GO), gosBefore);
        }
        EXPECT_TRUE(chess->IsHumanToMove() || c.mode == MODE_NETWORK);
    }
    // "Nothing to undo" is shown once for every take-back with an empty log.
    EXPECT_EQ(std::count(frame.messages.begin(), frame.messages.end(), "Нечего отменять"), emptyTakeBacks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoRedo,
    ::testing::Values(
        // Two players: every ply back or forward leaves the board taking the next player's move.
        UndoCase{"TwoPlayers",
                 MODE_TWO_PLAYERS,
                 {{"U", {1}, 3, false, 3},
                  {"U", {1}, 2, false, 2},
                  {"RR", {1, 1}, 4, false, 4},
                  {"R", {0}, 4, false, 4},
                  {"UUUUU", {1, 1, 1, 1, 0}, 0, false, 0},
                  {"R", {1}, 1, false, 1}}},
        // Against the engine, the main window's pairs: after the first ply back the engine's
        // colour is to move and its move is asked for; the second ply makes that request stale.
        UndoCase{"VsComputerPairs",
                 MODE_VS_COMPUTER,
                 {{"UU", {1, 1}, 2, false, 2},
                  {"RR", {1, 1}, 4, false, 4},
                  {"UUUU", {1, 1, 1, 1}, 0, false, 0},
                  {"UU", {0, 0}, 0, false, 0}}},
        // A single ply back or forward against the engine: its colour is to move, so it moves.
        UndoCase{"VsComputerSinglePly",
                 MODE_VS_COMPUTER,
                 {{"U", {1}, 3, true, 4}, {"UU", {1, 1}, 2, false, 2}, {"R", {1}, 3, true, 4}}},
        // Network: the remote colour is to move after a ply back, and nothing starts the engine.
        UndoCase{"Network",
                 MODE_NETWORK,
                 {{"U", {1}, 3, false, 3},
                  {"U", {1}, 2, false, 2},
                  {"R", {1}, 3, false, 3},
                  {"R", {1}, 4, false, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A game taken back past its mate goes on; replaying the mate ends it again.
TEST_F(CommandsHarness, TakingBackAMateReopensTheGameAndReplayingItEndsItAgain) {
    StartFrom("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", MODE_TWO_PLAYERS);
    DropAndRun("d8h4");
    ASSERT_TRUE(chess->IsGameOver());
    ASSERT_FALSE(clock.IsRunning());
    Run(ID_TAKE_BACK);
    EXPECT_FALSE(chess->IsGameOver());
    EXPECT_TRUE(chess->IsHumanToMove());
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(clock.GetRunningColour(), BLACK);
    frame.messages.clear();
    Run(ID_FORWARD);
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(frame.messages, (std::vector<std::string>{"Шах и Мат!"}));
}

// A flag fall is final: the record can be stepped through, but the game stays lost on time.
TEST_F(CommandsHarness, TakingBackAfterALossOnTimeKeepsTheGameOver) {
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", MODE_TWO_PLAYERS);
    SetLimit(LIMIT_GAME, 0, 1);
    clock.SwitchTo(WHITE);
    DropAndRun("e2e4");
    seconds.now += 120;
    clock.Tick();
    RunUntilIdle();
    ASSERT_TRUE(chess->IsGameOver());
    Run(ID_TAKE_BACK);
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_FALSE(chess->IsHumanToMove());
    EXPECT_FALSE(clock.IsRunning());
}

// A new move after a take-back drops the moves that were taken back.
TEST_F(CommandsHarness, NewMoveAfterTakeBackDropsTheRedoTail) {
    chess->SetGameMode(MODE_TWO_PLAYERS);
    DropAndRun("e2e4");
    DropAndRun("e7e5");
    Run(ID_TAKE_BACK);
    DropAndRun("c7c5");
    EXPECT_EQ(chess->GetLog().GetTotal(), 2);
    EXPECT_EQ(LoggedSan(), (std::vector<std::string>{"e4", "c5"}));
    EXPECT_EQ(chess->OnForward(), 0);
}

// Taking back a promotion and replaying it gives the piece the user chose.
TEST_F(CommandsHarness, ReplayedPromotionKeepsTheChosenPiece) {
    StartFrom("8/4P3/8/8/8/k7/8/4K3 w - - 0 1", MODE_TWO_PLAYERS);
    frame.promotionRadio = 2003;  // the knight
    DropAndRun("e7e8");
    ASSERT_EQ(LoggedSan(), (std::vector<std::string>{"e8=N"}));
    Run(ID_TAKE_BACK);
    EXPECT_EQ(chess->GetBoard().At(ParseSquare("e7")).Type(), PAWN);
    Run(ID_FORWARD);
    EXPECT_EQ(chess->GetBoard().At(ParseSquare("e8")).Type(), KNIGHT);
    EXPECT_EQ(chess->GetSan(), "e8=N");
}

}  // namespace
}  // namespace commands_test
