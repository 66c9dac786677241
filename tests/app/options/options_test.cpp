/*
 * Checks how the options pass between memory and a settings key: defaults for absent values,
 * correction of stored ones, and what a save writes. Tests plant raw values in the key and
 * construct an options object over it, or set values on an object and read the key back. Loading
 * happens in the constructor, so the key must be filled first. Saving happens on request and again
 * in the destructor, so scopes decide when the key changes.
 */
#include "app/game/options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "skinui/registry_key.h"

namespace {

namespace fs = std::filesystem;

// There is no TearDown, so a test's folder outlives it and is cleared by the next run of the same
// test.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) /
                ("options_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        ASSERT_EQ(m_key.OpenFolder(m_dir.string()), 0);
    }
    fs::path m_dir;
    CRegistryKey m_key;
};

TEST_F(OptionsTest, EmptyKeyGivesDefaults) {
    COptions o(&m_key);
    EXPECT_EQ(o.GetSearchLimit(0), SearchLimit(LIMIT_PLIES, 2, 0));
    EXPECT_EQ(o.GetSearchLimit(1).GetType(), LIMIT_NONE);
    EXPECT_EQ(o.GetPreferences(), OptionFlags{});
    const OptionFlags f = o.GetPreferences();
    EXPECT_EQ(f.canResign, 0);
    EXPECT_EQ(f.speech, 0);
    EXPECT_TRUE(f.beepAfterMove && f.beepOnError && f.useBook && f.thinkWhenIdle && f.randomizeMoves &&
                f.showCompMove && f.mp3Music);
    EXPECT_EQ(o.GetMusicFolder(), "MP3\\GUITAR\\");
    EXPECT_FALSE(o.CanResign());
}

TEST_F(OptionsTest, StoredLimitsAreKeptInBounds) {
    struct Case {
        const char* type;
        const char* key;
        int stored;
        SearchLimit want;
    };
    // Too large a value drops to the upper bound, as 25 plies become 10. Too small a value depends
    // on the type: 0 plies or seconds become 1, but 0 minutes become 10 and -1 moves become 10.
    const Case cases[] = {
        {"Ply", "ply", 25, {LIMIT_PLIES, 10, 0}},
        {"Ply", "ply", 0, {LIMIT_PLIES, 1, 0}},
        {"Ply", "ply", -4, {LIMIT_PLIES, 1, 0}},
        {"Ply", "ply", 7, {LIMIT_PLIES, 7, 0}},
        {"Time", "Seconds", 0, {LIMIT_SECONDS, 1, 0}},
        {"Time", "Seconds", 500, {LIMIT_SECONDS, 100, 0}},
        {"Game", "Minutes", 5, {LIMIT_GAME, 0, 5}},
        {"Game", "Minutes", 0, {LIMIT_GAME, 0, 10}},
        {"Game", "Minutes", 900, {LIMIT_GAME, 0, 500}},
        {"Tournament", "Moves", -1, {LIMIT_TOURNAMENT, 10, 60}},
        {"Tournament", "Moves", 9, {LIMIT_TOURNAMENT, 9, 60}},
        {"ply", "ply", 5, {LIMIT_PLIES, 2, 0}},   // names compare with regard to case: the default
        {"None", "ply", 5, {LIMIT_PLIES, 2, 0}},  // no budget is no primary limit: the default
        {"Blitz", "ply", 5, {LIMIT_PLIES, 2, 0}},
    };
    // The type is written anew in each pass because the options object saves its corrected limit
    // into the key as the pass ends. Minutes go back to 60 before the case's own value is stored:
    // the tournament rows expect 60, and in the reverse order the 60 would overwrite the value
    // under test in the game rows.
    for (const Case& c : cases) {
        ASSERT_TRUE(m_key.WriteString("Primary Time Control/Search Type", c.type));
        ASSERT_TRUE(m_key.WriteInt("Primary Time Control/Minutes", 60));  // what an earlier case left
        ASSERT_TRUE(m_key.WriteInt(std::string("Primary Time Control/") + c.key, c.stored));
        COptions o(&m_key);
        EXPECT_EQ(o.GetSearchLimit(0), c.want) << c.type << " " << c.key << "=" << c.stored;
    }
    ASSERT_TRUE(m_key.WriteString("Secondary Time Control/Search Type", "Game"));
    ASSERT_TRUE(m_key.WriteInt("Secondary Time Control/Minutes", 30));
    ASSERT_TRUE(m_key.WriteString("Primary Time Control/Search Type", "Tournament"));
    ASSERT_TRUE(m_key.WriteInt("Primary Time Control/Moves", 40));
    ASSERT_TRUE(m_key.WriteInt("Primary Time Control/Minutes", 120));
    COptions o(&m_key);
    EXPECT_EQ(o.GetSearchLimit(0), SearchLimit(LIMIT_TOURNAMENT, 40, 120));
    EXPECT_EQ(o.GetSearchLimit(1), SearchLimit(LIMIT_GAME, 0, 30));
    ASSERT_TRUE(m_key.WriteString("Secondary Time Control/Search Type", "Junk"));
    // An unknown type leaves the secondary limit at none, whereas an unknown primary type falls
    // back to two plies.
    EXPECT_EQ(COptions(&m_key).GetSearchLimit(1).GetType(), LIMIT_NONE);
}

TEST_F(OptionsTest, SavingALimitWritesOnlyTheValuesItsTypeUses) {
    ASSERT_TRUE(m_key.WriteInt("Primary Time Control/Minutes", 77));
    ASSERT_TRUE(m_key.WriteInt("Primary Time Control/Moves", 33));
    {
        COptions o(&m_key);
        // The 99 has no meaning for a ply limit and must not reach the key; the planted 77 and 33
        // would show a stray write.
        o.SetSearchLimit(SearchLimit(LIMIT_PLIES, 4, 99), 0);
        o.SetSearchLimit(SearchLimit(LIMIT_NONE, 5, 5), 1);
        ASSERT_TRUE(o.Save());
    }
    EXPECT_EQ(m_key.GetString("Primary Time Control/Search Type", nullptr), "Ply");
    EXPECT_EQ(m_key.GetInt("Primary Time Control/ply", 0), 4);
    EXPECT_EQ(m_key.GetInt("Primary Time Control/Minutes", 0), 77);  // left untouched
    EXPECT_EQ(m_key.GetInt("Primary Time Control/Moves", 0), 33);
    EXPECT_EQ(m_key.GetString("Secondary Time Control/Search Type", nullptr), "None");
    // A limit of none stores its type alone, so the ply value is still absent and the default -1
    // returns.
    EXPECT_EQ(m_key.GetInt("Secondary Time Control/ply", -1), -1);
    COptions o(&m_key);
    EXPECT_FALSE(o.WriteSearchLimit(0, 5, 1, 1));
}

TEST_F(OptionsTest, RoundTripThroughTheKey) {
    // The values fill the members in declaration order, so reordering the struct changes which two
    // flags are set here.
    OptionFlags flags{0, 0, 1, 0, 0, 0, 0, 0, 1};
    {
        COptions o(&m_key);
        o.SetPreferences(flags);
        o.SetMusicFolder("/home/u/Музыка/");
        o.SetSearchLimit(SearchLimit(LIMIT_TOURNAMENT, 40, 120), 0);
        o.SetSearchLimit(SearchLimit(LIMIT_SECONDS, 30, 0), 1);
    }  // saved when destroyed
    // With -1 as the default, a 0 here proves that a cleared flag is written and not just left
    // out.
    EXPECT_EQ(m_key.GetInt("Preferences/Show Comp. Move", -1), 0);
    EXPECT_EQ(m_key.GetInt("preferences/can resign", -1), 1);
    // Reopening the folder makes the values come from what was stored there, including the folder
    // name with its non-ASCII letters.
    m_key.Close();
    ASSERT_EQ(m_key.OpenFolder(m_dir.string()), 0);
    COptions o(&m_key);
    EXPECT_EQ(o.GetPreferences(), flags);
    EXPECT_FALSE(o.CanResign());  // stored as 1, still never resigns
    EXPECT_EQ(o.GetMusicFolder(), "/home/u/Музыка/");
    EXPECT_EQ(o.GetSearchLimit(0), SearchLimit(LIMIT_TOURNAMENT, 40, 120));
    EXPECT_EQ(o.GetSearchLimit(1), SearchLimit(LIMIT_SECONDS, 30, 0));
    o.ToggleBeeps();
    EXPECT_TRUE(o.GetBeepAfterMove());
    EXPECT_TRUE(o.GetBeepOnError());
}

// With a null key the object still has to construct, answer with defaults and be destroyed; an
// explicit save reports false.
TEST(Options, WithoutAKeyDefaultsAndNoSave) {
    COptions o(nullptr);
    EXPECT_EQ(o.GetSearchLimit(0), SearchLimit(LIMIT_PLIES, 2, 0));
    EXPECT_TRUE(o.RandomizeMoves());
    EXPECT_FALSE(o.Save());
}

}  // namespace
