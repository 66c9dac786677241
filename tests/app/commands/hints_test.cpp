// The hint's life: shown on the board with the hint buttons swapped, cycled, played as the
// user's move, and forgotten when the position changes; never for the engine's colour and never
// stacked past the engine's table of searches.
#include <algorithm>
#include <set>

#include "app/main_window_ids.h"
#include "commands_fixture.h"

namespace commands_test {
namespace {

using Hints = CommandsHarness;

void ExpectButtons(CommandsHarness& h, bool hintShown) {
    EXPECT_EQ(h.ButtonShown(MainWindow::ID_SHOW_HINT), !hintShown);
    EXPECT_EQ(h.ButtonShown(ID_ANOTHER_HINT), hintShown);
    EXPECT_EQ(h.ButtonShown(ID_ACCEPT_HINT), hintShown);
}

TEST_F(Hints, ShownCycledAndAcceptedAsTheUsersMove) {
    Run(ID_GIVE_HINT);
    ASSERT_TRUE(chess->HasHint());
    ExpectButtons(*this, true);
    ASSERT_EQ(rview.shown.size(), 1u);
    const Move first = chess->GetHintMove();
    EXPECT_TRUE(MoveEquals(rview.shown.back(), first));
    EXPECT_TRUE(IsLegal(chess->GetBoard(), first));

    // Eight candidates from the start position, then the first again.
    std::set<std::string> seen{first.ToText()};
    for (int n = 1; n < HintList::kCandidates; ++n) {
        Run(ID_ANOTHER_HINT);
        seen.insert(chess->GetHintMove().ToText());
        EXPECT_TRUE(MoveEquals(rview.shown.back(), chess->GetHintMove()));
    }
    EXPECT_EQ(seen.size(), size_t(HintList::kCandidates));
    Run(ID_ANOTHER_HINT);
    EXPECT_TRUE(MoveEquals(chess->GetHintMove(), first));

    // Accepting plays the hint shown as the user's move; the engine answers.
    Run(ID_ANOTHER_HINT);
    const Move accepted = chess->GetHintMove();
    Run(ID_ACCEPT_HINT);
    ASSERT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_TRUE(MoveEquals(*chess->GetLog().GetEntry(0), accepted));
    EXPECT_FALSE(chess->HasHint());
    ExpectButtons(*this, false);
    EXPECT_TRUE(chess->IsHumanToMove());
}

TEST_F(Hints, NoMoveGivesTheMessageAndKeepsShowHint) {
    // Black is mated; the game was set up here, so it has not been announced as over.
    StartFrom("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", MODE_TWO_PLAYERS);
    Run(ID_GIVE_HINT);
    EXPECT_EQ(frame.messages, (std::vector<std::string>{"Подсказки нет ..."}));
    EXPECT_FALSE(chess->HasHint());
    ExpectButtons(*this, false);
}

// Whatever changes the position forgets the hint; ACCEPT afterwards plays nothing.
struct ChangeCase {
    const char* name;
    std::function<void(CommandsHarness&)> change;
};

class HintCancelled : public CommandsHarness, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HintCancelled, WhenThePositionChanges) {
    chess->SetGameMode(MODE_TWO_PLAYERS);
    DropAndRun("e2e4");
    DropAndRun("e7e5");
    Run(ID_GIVE_HINT);
    ASSERT_TRUE(chess->HasHint());
    const int clearsBefore = rview.clears;
    GetParam().change(*this);
    RunUntilIdle();
    EXPECT_FALSE(chess->HasHint());
    ExpectButtons(*this, false);
    EXPECT_GT(rview.clears, clearsBefore);  // its highlights are gone
    const std::string fen = GetFen(chess->GetBoard());
    const int cursor = chess->GetLog().GetCursor();
    Run(ID_ACCEPT_HINT);
    Run(ID_ANOTHER_HINT);
    EXPECT_EQ(GetFen(chess->GetBoard()), fen);
    EXPECT_EQ(chess->GetLog().GetCursor(), cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HintCancelled,
    ::testing::Values(ChangeCase{"UsersMove", [](CommandsHarness& h) { h.Drop("d2d4"); }},
                      ChangeCase{"TakeBack", [](CommandsHarness& h) { h.Run(ID_TAKE_BACK); }},
                      ChangeCase{"TakeBackAndReplay",
                                 [](CommandsHarness& h) {
                                     h.Run(ID_TAKE_BACK);
                                     h.Run(ID_FORWARD);
                                 }},
                      ChangeCase{"NewGame", [](CommandsHarness& h) { h.Run(ID_NEW_GAME); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Against the engine, a hint is for the user's colour only: during the engine's own search the
// key does nothing, and ACCEPT can never make the engine's move for it.
TEST_F(Hints, NoHintWhileTheEngineIsToMove) {
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 5) queue.push_back({ID_GIVE_HINT, true});
        if (n == 6) queue.push_back({ID_ACCEPT_HINT, true});
    };
    DropAndRun("e2e4");
    EXPECT_EQ(CountNested(ID_GIVE_HINT), 1);
    EXPECT_FALSE(chess->HasHint());
    EXPECT_TRUE(rview.shown.empty());
    EXPECT_EQ(chess->GetLog().GetCursor(), 2);  // the engine moved once, the user's turn again
    EXPECT_TRUE(chess->IsHumanToMove());
}

// Hint keys repeated while a hint search runs (auto-repeat) start nothing more.
TEST_F(Hints, RepeatedKeysNeverStackHintSearches) {
    int injected = 0;
    onPump = [&](int) {
        if (injected < 20) {
            queue.push_back({ID_GIVE_HINT, true});
            ++injected;
        }
    };
    Run(ID_GIVE_HINT);
    EXPECT_EQ(maxActiveSeen, 1);
    EXPECT_GT(CountNested(ID_GIVE_HINT), 0);
    EXPECT_TRUE(chess->HasHint());
    // The keys that came after the search had ended each showed a hint again.
    EXPECT_EQ(int(rview.shown.size()), Count(ID_GIVE_HINT) - CountNested(ID_GIVE_HINT));
}

// While the engine thinks on the user's time, the hint search runs nested in it; ACCEPT stops
// the pondering first and then plays the hint.
TEST_F(Hints, HintDuringPonderingIsNestedAndAcceptStopsThePondering) {
    SetFlags(true, false);
    int stage = 0;
    int hintDepth = 0;
    onPump = [&](int n) {
        if (stage == 0 && chess->IsHumanToMove() && Searches() == 1 && queue.empty()) {
            queue.push_back({ID_GIVE_HINT, true});
            stage = 1;
        } else if (stage == 1 && chess->HasHint() && Searches() == 1) {
            hintDepth = maxActiveSeen;
            queue.push_back({ID_ACCEPT_HINT, true});
            stage = 2;
        } else if (stage == 2 && chess->GetLog().GetCursor() == 4 && Searches() == 1) {
            // The engine has answered the hint and thinks on the user's time again: enough.
            SetFlags(false, false);
            queue.push_back({ID_PONDER, false});
            stage = 3;
        } else if (n > 2000000 && stage < 4) {
            // Never reached when the commands work.
            queue.push_back({ID_RESET_CLOCK, true});
            stage = 4;
        }
    };
    DropAndRun("e2e4");
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(hintDepth, 2);  // pondering plus the hint search
    EXPECT_EQ(CountNested(ID_ACCEPT_HINT), 1);
    EXPECT_EQ(Count(ID_ACCEPT_HINT), 2);  // stopped the pondering, then ran
    // e4, the engine's answer, the hint, the engine's answer.
    EXPECT_EQ(chess->GetLog().GetCursor(), 4);
    EXPECT_FALSE(chess->HasHint());
}

// The board view's automatic hint leaves the hint the user is shown alone.
TEST_F(Hints, AutomaticHintKeepsTheShownHint) {
    Run(ID_GIVE_HINT);
    Run(ID_ANOTHER_HINT);
    const Move shown = chess->GetHintMove();
    const Move published = g_HintMove;
    Move automatic;
    ASSERT_TRUE(chess->ComputeHint(automatic));
    EXPECT_TRUE(IsLegal(chess->GetBoard(), automatic));
    EXPECT_TRUE(MoveEquals(g_HintMove, published));
    Run(ID_ACCEPT_HINT);
    EXPECT_TRUE(MoveEquals(*chess->GetLog().GetEntry(0), shown));
}

}  // namespace
}  // namespace commands_test
