// The load and save commands given while the engine searches: each stops the search and runs
// once it has unwound, and the engine's move is still made.
#include "app/main_window_ids.h"
#include "controller_fixture.h"

namespace {

using controller_test::Harness;

class SlotCommandDuringSearch : public Harness, public ::testing::WithParamInterface<int> {};

TEST_P(SlotCommandDuringSearch, RunsAfterTheSearch) {
    const int id = GetParam();
    SetLimit(LIMIT_PLIES, 3, 0);
    onPump = [&](int n) {
        if (n == 5) queue.push_back({id, true});
    };
    DropAndRun("e2e4");
    std::vector<int> searchesBelow;
    for (const auto& [dispatched, searches] : trace)
        if (dispatched == id) searchesBelow.push_back(searches);
    EXPECT_EQ(searchesBelow, (std::vector<int>{1, 0})) << id;
    EXPECT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_TRUE(chess->IsHumanToMove());
}

INSTANTIATE_TEST_SUITE_P(Table, SlotCommandDuringSearch,
                         ::testing::Values(ID_LOAD_BOARD, ID_SAVE_BOARD, ID_POSITION_CENTRE,
                                           ID_LOAD_GAME_RECORD, ID_SAVE_GAME_RECORD, MainWindow::ID_PROBLEMS),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
