// Which commands run at once, nested in the engine's search, and which stop it and run once it
// has unwound: each command is given while the engine searches its move, and what it does is
// recorded with the number of searches below it at that moment.
#include <algorithm>

#include "commands_fixture.h"

namespace commands_test {
namespace {

struct DirectCase {
    int id;
    const char* effect;  // the recorded call that shows the command ran
    bool guarded;
};

class RunsDirectlyOrAfterTheSearch : public CommandsHarness,
                                     public ::testing::WithParamInterface<DirectCase> {};

TEST_P(RunsDirectlyOrAfterTheSearch, WhileTheEngineSearches) {
    const DirectCase c = GetParam();
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 5) queue.push_back({c.id, true});
    };
    DropAndRun("e2e4");
    const auto effect =
        std::find_if(calls.begin(), calls.end(), [&](const Call& k) { return k.what == c.effect; });
    ASSERT_NE(effect, calls.end()) << c.id;
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const Call& k) { return k.what == c.effect; }),
              1);
    if (c.guarded) {
        EXPECT_EQ(effect->searchesBelow, 0) << c.id;
        EXPECT_EQ(Count(c.id), 2) << c.id;  // stopped the search, then ran
    } else {
        EXPECT_EQ(effect->searchesBelow, 1) << c.id;
        EXPECT_EQ(Count(c.id), 1) << c.id;
    }
    // Either way the engine's move was made in the end and the user is to move.
    EXPECT_EQ(chess->GetLog().GetCursor(), 2) << c.id;
    EXPECT_TRUE(chess->IsHumanToMove()) << c.id;
}

INSTANTIATE_TEST_SUITE_P(Table, RunsDirectlyOrAfterTheSearch,
                         ::testing::Values(DirectCase{ID_ROTATE_BOARD, "turn", false},
                                           DirectCase{ID_TOGGLE_3D, "toggle", false},
                                           DirectCase{ID_PAUSE_CLOCK, "message Часы Остановлены", false},
                                           DirectCase{ID_PREFERENCES, "preferences", false},
                                           DirectCase{ID_SKINS, "skins", false},
                                           DirectCase{ID_SHOW_GAME_MOVES, "moves", false},
                                           DirectCase{ID_SEARCH_LIMITS, "limits", true}),
                         [](const auto& info) { return std::to_string(info.param.id); });

// A take-back during the engine's search: the search stops and its move is not made; the take
// back runs after it, and the engine is not started for the user's colour.
TEST_F(CommandsHarness, TakeBackDuringTheSearchRunsAfterIt) {
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 5) queue.push_back({ID_TAKE_BACK, true});
    };
    DropAndRun("e2e4");
    EXPECT_EQ(CountNested(ID_TAKE_BACK), 1);
    EXPECT_EQ(Count(ID_TAKE_BACK), 2);
    EXPECT_EQ(chess->GetLog().GetCursor(), 0);
    EXPECT_EQ(chess->GetLog().GetTotal(), 1);  // e4 can be replayed
    EXPECT_EQ(Count(ID_GO), 1);
    EXPECT_TRUE(chess->IsHumanToMove());
}

// New search limits chosen while the engine searches: it stops, and moves under the new limit
// after OK or under the old one after cancel.
struct LimitCase {
    int result;
    SearchLimit primary;
    SearchLimit secondary;
    SearchLimit storedPrimary;
    SearchLimit storedSecondary;
};

class SearchLimits : public CommandsHarness, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SearchLimits, StopTheEngineAndRestartItUnderTheLimitThatHolds) {
    const LimitCase& c = GetParam();
    SetLimit(LIMIT_PLIES, 3, 0);
    rframe.limitsResult = c.result;
    rframe.limitsPrimary = c.primary;
    rframe.limitsSecondary = c.secondary;
    onPump = [&](int n) {
        if (n == 5) queue.push_back({ID_SEARCH_LIMITS, true});
    };
    DropAndRun("e2e4");
    EXPECT_EQ(g_pOptions->GetSearchLimit(0), c.storedPrimary);
    EXPECT_EQ(g_pOptions->GetSearchLimit(1), c.storedSecondary);
    EXPECT_EQ(chess->GetTimeControl(BLACK).Limit(), c.storedPrimary);
    EXPECT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_EQ(chess->GetResult().lastDepth,
              c.storedPrimary.GetType() == LIMIT_PLIES ? c.storedPrimary.Value1() : 3);
    EXPECT_TRUE(chess->IsHumanToMove());
}

INSTANTIATE_TEST_SUITE_P(Table, SearchLimits,
                         ::testing::Values(
                             // OK with a fixed depth: the secondary limit goes.
                             LimitCase{1, SearchLimit(LIMIT_PLIES, 1, 0), SearchLimit(LIMIT_GAME, 0, 5),
                                       SearchLimit(LIMIT_PLIES, 1, 0), SearchLimit(LIMIT_NONE, 0, 5)},
                             // Cancel, an Escape or a dialog that could not be shown: nothing changes.
                             LimitCase{2, SearchLimit(LIMIT_PLIES, 1, 0), SearchLimit(),
                                       SearchLimit(LIMIT_PLIES, 3, 0), SearchLimit(LIMIT_NONE, 0, 0)},
                             LimitCase{0, SearchLimit(LIMIT_PLIES, 1, 0), SearchLimit(),
                                       SearchLimit(LIMIT_PLIES, 3, 0), SearchLimit(LIMIT_NONE, 0, 0)},
                             LimitCase{-1, SearchLimit(LIMIT_PLIES, 1, 0), SearchLimit(),
                                       SearchLimit(LIMIT_PLIES, 3, 0), SearchLimit(LIMIT_NONE, 0, 0)}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A second period follows only N moves in M minutes; both sides restart under the new limit.
TEST_F(CommandsHarness, SearchLimitsKeepTheSecondaryOnlyAfterNMovesInMMinutes) {
    chess->SetGameMode(MODE_TWO_PLAYERS);
    DropAndRun("e2e4");
    seconds.now += 30;
    rframe.limitsResult = 1;
    rframe.limitsPrimary = SearchLimit(LIMIT_TOURNAMENT, 40, 120);
    rframe.limitsSecondary = SearchLimit(LIMIT_GAME, 0, 5);
    Run(ID_SEARCH_LIMITS);
    EXPECT_EQ(g_pOptions->GetSearchLimit(0), SearchLimit(LIMIT_TOURNAMENT, 40, 120));
    EXPECT_EQ(g_pOptions->GetSearchLimit(1), SearchLimit(LIMIT_GAME, 0, 5));
    for (int colour : {BLACK, WHITE}) {
        EXPECT_EQ(chess->GetTimeControl(colour).Limit(), SearchLimit(LIMIT_TOURNAMENT, 40, 120));
        EXPECT_EQ(clock.GetLimit(colour), 120 * 60);
    }
    EXPECT_EQ(Count(ID_GO), 0);
}

// Search limits in a network game waiting for the opponent never start the engine.
TEST_F(CommandsHarness, SearchLimitsNeverStartTheEngineForAPerson) {
    chess->SetGameMode(MODE_NETWORK);
    DropAndRun("e2e4");
    rframe.limitsResult = 1;
    rframe.limitsPrimary = SearchLimit(LIMIT_PLIES, 1, 0);
    Run(ID_SEARCH_LIMITS);
    EXPECT_EQ(Count(ID_GO), 0);
    EXPECT_EQ(chess->GetLog().GetCursor(), 1);
}

}  // namespace
}  // namespace commands_test
