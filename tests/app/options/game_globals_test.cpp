// The owner of the options and the game record: what the globals name while it lives, what is
// saved when it ends, and two owners side by side.
#include "app/game/game_globals.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/chess.h"
#include "app/game/options.h"
#include "engine/game_history.h"
#include "engine/hint_list.h"
#include "skinui/registry_key.h"

namespace {

namespace fs = std::filesystem;

// The key opens on a folder named after the running test, so tests share no stored settings.
// Clearing it first matters: values left by a run that broke off would defeat the check that
// nothing has been written yet.
class GameGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) /
                ("globals_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        ASSERT_EQ(m_key.OpenFolder(m_dir.string()), 0);
    }
    void TearDown() override {
        m_key.Close();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
    CRegistryKey m_key;
};

TEST_F(GameGlobalsTest, TheDocumentReadsTheOwnersObjectsAndTheOptionsAreSavedWhenTheOwnerEnds) {
    {
        GameGlobals globals(&m_key);
        EXPECT_EQ(g_pOptions, &globals.Options());
        EXPECT_EQ(g_pGameHistory, &globals.History());
        EXPECT_TRUE(g_HintMove.IsNull());
        g_pOptions->SetSearchLimit(SearchLimit(LIMIT_SECONDS, 30, 0), 0);
        {
            // The document uses the options and leaves them to their owner.
            Chess chess(ChessEnvironment{});
            chess.ResetGame();
            EXPECT_EQ(g_pGameHistory, &globals.History());
        }
        EXPECT_EQ(g_pOptions, &globals.Options());
        // The default -1 comes back because the 30 seconds are still only in memory: ending the
        // document must not write them.
        EXPECT_EQ(m_key.GetInt("Primary Time Control/Seconds", -1), -1);
    }
    EXPECT_EQ(g_pOptions, nullptr);
    EXPECT_EQ(g_pGameHistory, nullptr);
    EXPECT_EQ(COptions(&m_key).GetSearchLimit(0), SearchLimit(LIMIT_SECONDS, 30, 0));
}

TEST_F(GameGlobalsTest, TwoOwnersTakeTheGlobalsInTurnAndEndingOneLeavesTheOther) {
    // Held by pointer so that the first owner can end before the second, which scope order alone
    // would not allow.
    auto first = std::make_unique<GameGlobals>(nullptr);
    GameGlobals second(nullptr);
    EXPECT_EQ(g_pOptions, &second.Options());
    first->Install();
    EXPECT_EQ(g_pOptions, &first->Options());
    EXPECT_EQ(g_pGameHistory, &first->History());
    second.Install();
    // The globals name the second owner's objects by now, so the first must leave them alone as it
    // ends instead of setting them to null.
    first.reset();
    EXPECT_EQ(g_pOptions, &second.Options());
    EXPECT_EQ(g_pGameHistory, &second.History());
}

}  // namespace
