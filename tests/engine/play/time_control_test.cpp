/*
 * Checks the steps that set a player's clock limit and move it on to the next period as moves are
 * completed. They run against a fake clock holding plain numbers, so a test can write the time
 * used straight into it. A small game driver feeds in plies one at a time and charges thinking
 * time after the step. States, limits and clock persist between calls, so a test can swap limits
 * or reset in mid-game and play on.
 */
#include "engine/time_control.h"

#include <gtest/gtest.h>

namespace {

// Records what the time-control steps ask of the clock.
struct FakeClock : TimeControlClock {
    int limit[2] = {0, 0};
    int used[2] = {0, 0};
    bool countDown = false;
    bool expired = false;
    int running = -1;
    int setLimitCalls = 0;
    void SetLimit(int seconds, int colour) override {
        countDown = true;
        limit[colour] = seconds;
        used[colour] = 0;
        ++setLimitCalls;
    }
    void DisableLimit() override { countDown = false; }
    int GetLimit(int colour) const override { return limit[colour]; }
    int GetUsed(int colour) const override { return used[colour]; }
    bool HasExpired() const override { return expired; }
    void SwitchTo(int colour) override { running = colour; }
};

// Plays plies alternately from White's first move; `think` seconds are charged to the mover
// only when the clock switches away from it, as the real clock does.
struct Game {
    TimeControlState states[2];
    TimeControlLimits limits;
    FakeClock clock;
    int plies = 0;
    Game(SearchLimit primary, SearchLimit secondary) {
        limits.primary = primary;
        limits.secondary = secondary;
        ResetTimeControls(states, limits, clock);
    }
    void Play(int n, int think = 0) {
        for (int i = 0; i < n; ++i) {
            // plies still excludes this move, so an even value means White (colour 1); the step
            // below gets the count including it and the colour to move next.
            const int mover = plies % 2 == 0 ? 1 : 0;
            ++plies;
            AdvanceTimeControl(states, limits, plies, 1 - mover, clock);
            // Added after the step because SetLimit zeroes the time used: seconds added earlier
            // would be lost when the move ends a period.
            clock.used[mover] += think;
        }
    }
};

TEST(SearchLimitTest, DefaultsAndLayout) {
    SearchLimit limit;
    EXPECT_EQ(limit.GetType(), LIMIT_PLIES);
    EXPECT_EQ(limit.GetValues(), std::make_pair(2, 0));
    TimeControlState state;
    EXPECT_EQ(state.Limit(), SearchLimit{});
    EXPECT_EQ(state.GetIndex() + state.GetStartMove() + state.GetCarry(), 0);
    SearchLimit copy;
    copy.Assign(SearchLimit(LIMIT_TOURNAMENT, 40, 120));
    EXPECT_EQ(copy.GetValues(), std::make_pair(40, 120));
    copy.SetType(LIMIT_GAME);
    EXPECT_EQ(copy.GetType(), LIMIT_GAME);
}

TEST(TimeControlTest, ClockLimitByType) {
    struct Case {
        SearchLimit limit;
        int carry;
        bool countDown;
        int seconds;
    } cases[] = {
        {{LIMIT_PLIES, 3, 0}, 0, false, 0},
        {{LIMIT_SECONDS, 10, 0}, 0, false, 0},
        {{LIMIT_GAME, 0, 5}, 0, true, 300},
        {{LIMIT_TOURNAMENT, 40, 120}, 600, true, 7800},
    };
    // Minutes become seconds and the carry goes on top: 120 * 60 + 600 = 7800. Rows that count up
    // leave the limit at its initial 0.
    for (const Case& c : cases) {
        FakeClock clock;
        TimeControlState s;
        s.SetLimit(c.limit);
        s.SetCarry(c.carry);
        // Starts from the opposite direction, so a call that did nothing would fail.
        clock.countDown = !c.countDown;
        SetClockLimit(s, 1, clock);
        EXPECT_EQ(clock.countDown, c.countDown) << c.limit.GetType();
        EXPECT_EQ(clock.limit[1], c.seconds) << c.limit.GetType();
    }
    // Unknown types (and "none") leave the clock alone.
    for (int type : {int(LIMIT_NONE), 9}) {
        FakeClock clock;
        TimeControlState s;
        s.SetLimit({type, 1, 1});
        SetClockLimit(s, 0, clock);
        EXPECT_EQ(clock.setLimitCalls, 0);
        EXPECT_FALSE(clock.countDown);
    }
}

TEST(TimeControlTest, SecondaryTakesOverWithCarry) {
    Game g({LIMIT_TOURNAMENT, 40, 120}, {LIMIT_GAME, 0, 30});
    EXPECT_EQ(g.clock.limit[1], 7200);
    g.Play(78);              // 39 moves each
    // 7200 - 6600 leaves 600, which the new 30-minute period adds to its own 1800 to give 2400.
    g.clock.used[1] = 6600;  // 600 s left before White's 40th move
    g.Play(1, 25);           // White's 40th move, 25 s of thinking
    const TimeControlState& w = g.states[1];
    EXPECT_EQ(w.Limit().GetType(), LIMIT_GAME);
    EXPECT_EQ(w.GetIndex(), 1);
    EXPECT_EQ(w.GetCarry(), 600);
    EXPECT_EQ(w.GetStartMove(), 40);
    EXPECT_EQ(g.clock.limit[1], 2400);
    EXPECT_EQ(g.clock.used[1], 25);  // the 40th move is charged to the new period
    EXPECT_EQ(g.states[0].GetIndex(), 0);
    EXPECT_EQ(g.clock.running, 0);
    g.Play(1);  // Black's 40th
    EXPECT_EQ(g.states[0].Limit().GetType(), LIMIT_GAME);
    g.Play(40);  // a game-in-N state never advances again
    EXPECT_EQ(g.states[1].GetIndex(), 1);
}

TEST(TimeControlTest, RepeatingPeriodsWithoutSecondary) {
    Game g({LIMIT_TOURNAMENT, 20, 30}, {LIMIT_NONE, 0, 0});
    for (int period = 1; period <= 3; ++period) {
        // White's 20th move is ply 39, hence 38 plies first. After that, Black's reply and 19
        // moves by each side make 39 before White's 40th at ply 79.
        g.Play(period == 1 ? 38 : 39);
        g.clock.used[1] = 1000;
        // Unused time builds up: with 1000 seconds spent per period, the limit runs 1800, 2600,
        // 3400, 4200.
        const int left = g.clock.limit[1] - 1000;
        g.Play(1);  // White's 20th move of the period
        EXPECT_EQ(g.states[1].GetIndex(), period);
        EXPECT_EQ(g.states[1].Limit().GetType(), LIMIT_TOURNAMENT);
        EXPECT_EQ(g.clock.limit[1], 1800 + left);
    }
}

TEST(TimeControlTest, SecondaryPerMoveLimitCountsUpForBoth) {
    Game g({LIMIT_TOURNAMENT, 2, 10}, {LIMIT_SECONDS, 5, 0});
    EXPECT_TRUE(g.clock.countDown);
    g.Play(3);  // White's second move completes its period
    EXPECT_EQ(g.states[1].Limit().GetType(), LIMIT_SECONDS);
    // Black has made one move and is still in its first period, but the clock keeps one direction
    // flag for both colours.
    EXPECT_FALSE(g.clock.countDown);
}

TEST(TimeControlTest, LimitsChangedMidGameCountFromTheStart) {
    Game g({LIMIT_PLIES, 3, 0}, {LIMIT_NONE, 0, 0});
    g.Play(60);
    g.limits.primary = SearchLimit(LIMIT_TOURNAMENT, 20, 10);
    // The reset leaves g.plies at 60, so White's next move is its 31st, counted from start move 0.
    ResetTimeControls(g.states, g.limits, g.clock);
    g.Play(100);  // the move count already passed 20: the equality test never fires
    EXPECT_EQ(g.states[0].GetIndex(), 0);
    EXPECT_EQ(g.states[1].GetIndex(), 0);
}

TEST(TimeControlTest, ExpiredClockStopsEverything) {
    Game g({LIMIT_TOURNAMENT, 1, 10}, {LIMIT_GAME, 0, 5});
    g.clock.expired = true;
    g.clock.running = 1;
    // This ply would complete White's one-move period and pass the clock to Black, had the expiry
    // not stopped the step first.
    g.Play(1);
    EXPECT_EQ(g.states[1].GetIndex(), 0);
    EXPECT_EQ(g.clock.running, 1);
}

TEST(TimeControlTest, ResetStartsEveryCountAgain) {
    Game g({LIMIT_TOURNAMENT, 2, 10}, {LIMIT_GAME, 0, 5});
    g.Play(4);
    ASSERT_EQ(g.states[1].GetIndex(), 1);
    ResetTimeControls(g.states, g.limits, g.clock);
    for (const TimeControlState& s : g.states)
        EXPECT_EQ(s, [&] {
            // The expected state holds just the primary limit, with index, start move and carry at
            // their default 0.
            TimeControlState fresh;
            fresh.SetLimit(g.limits.primary);
            return fresh;
        }());
    EXPECT_EQ(g.clock.limit[0], 600);
    EXPECT_EQ(g.clock.limit[1], 600);
}

}  // namespace
