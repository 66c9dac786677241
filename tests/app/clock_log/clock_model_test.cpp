/*
 * Tests ClockModel without a window or real time: a fake time source feeds it seconds, and a
 * recorder catches the times it draws and how often the flag falls. A Rig joins the three and
 * plays short scripts, which a table pairs with the used times, display texts and running state
 * expected at the end. Colour 1 is White and 0 is Black throughout, also as an array index. The
 * last test plays random operations and checks after each step the rules that must hold in
 * whatever order the calls come.
 */
#include "app/clock_model.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace {

// A time source far from zero, so that a time stamp read as elapsed seconds shows at once.
struct FakeSeconds : SecondsClock {
    int64_t now = 1'700'000'000;
    int64_t NowSeconds() override { return now; }
};

struct Recorder : ClockModel::Listener {
    // Indexed by colour. Both texts start empty, so a scenario without a draw step passes only if
    // the model has drawn both sides by itself.
    std::string shown[2];
    // Keeps the raw seconds, because FormatClockTime turns a negative time into 00:00:00 and the
    // text would hide it. Starting at 0, it drops below 0 only when a negative time is drawn.
    int64_t lowest = 0;
    int flagFalls = 0;
    void DrawTime(int64_t seconds, int colour) override {
        shown[colour] = FormatClockTime(seconds);
        lowest = std::min(lowest, seconds);
    }
    void FlagFell() override { ++flagFalls; }
};

struct Rig {
    FakeSeconds time;
    Recorder display;
    // Must stay below time and display: its initializer uses both, and members are built in this
    // order and destroyed in reverse, so the two outlive the clock.
    ClockModel clock{time, &display};

    // One word per step: +N advances the time; init is what the view does once (reset, then
    // pause); W and B pass the turn; limitW=N / limitB=N set a count-down, upW / upB take one
    // side's back to counting up; draw repaints both.
    void Run(const std::string& script) {
        // FAIL in the last branch returns from Run alone: the rest of the script is dropped, but
        // the calling test goes on to its checks. That return is also why Run has to be void.
        std::istringstream in(script);
        for (std::string step; in >> step;) {
            // Arguments are cut out by position, so a step may hold no spaces. In limitW=300 index
            // 5 gives the side and the number starts at index 7, after the equals sign.
            if (step[0] == '+')
                time.now += std::stoll(step.substr(1));
            else if (step == "init")
                clock.Reset(), clock.Pause();
            else if (step == "reset")
                clock.Reset();
            else if (step == "W")
                clock.SwitchTo(1);
            else if (step == "B")
                clock.SwitchTo(0);
            else if (step == "pause")
                clock.Pause();
            else if (step == "resume")
                clock.Resume();
            else if (step == "toggle")
                clock.TogglePause();
            else if (step == "stop")
                clock.Stop();
            else if (step == "tick")
                clock.Tick();
            else if (step == "nolimit")
                clock.DisableLimit();
            else if (step == "upW" || step == "upB")
                clock.CountUp(step[2] == 'W');
            else if (step == "draw")
                clock.Show(1), clock.Show(0);
            else if (step.rfind("limit", 0) == 0)
                clock.SetLimit(std::stoi(step.substr(7)), step[5] == 'W');
            else
                FAIL() << "unknown step " << step;
        }
    }
};

struct Scenario {
    const char* name;
    const char* script;
    // Seconds charged so far, without the turn still running: after reset W +7 tick White has used
    // 0 while the display shows 00:00:07. A flag fall charges its turn too, so a tick at 302
    // seconds on a 300-second limit leaves 302 used beside a display of 00:00:00.
    int usedWhite, usedBlack;
    const char* white;  // last text drawn on each display
    const char* black;
    int flagFalls;
    bool running;
};

// Some rules are visible only in the numbers. A new limit for one side clears both used times and
// restarts the running turn: with limitB=60, Black is back at 00:01:00 after limitW=600. Reset
// keeps the side to move and sets the clock going. A switch ends a pause and charges just the
// seconds before it, so W +20 pause +60 B charges White 20.
const Scenario kScenarios[] = {
    {"nothing counts before the first switch", "init +30 tick draw", 0, 0, "00:00:00", "00:00:00", 0, false},
    {"a new game charges nobody", "init +5 reset W +7 tick", 0, 0, "00:00:07", "00:00:00", 0, true},
    {"each switch charges the side that moved", "init reset W +7 B +3 W", 7, 3, "00:00:07", "00:00:03", 0,
     true},
    {"count-down runs out once", "limitW=300 limitB=300 reset W +290 B +5 W +10 tick +1 tick +1 tick", 300, 5,
     "00:00:00", "00:04:55", 1, false},
    {"a late tick still falls the flag", "limitW=300 reset W +302 tick", 302, 0, "00:00:00", "00:00:00", 1,
     false},
    {"a new limit clears the used time", "limitB=60 reset W +30 B +1 limitW=600 draw", 0, 0, "00:10:00",
     "00:01:00", 0, true},
    {"disabling the limit shows used times", "limitW=600 limitB=600 reset W +30 B +20 W nolimit draw", 30, 20,
     "00:00:30", "00:00:20", 0, true},
    {"paused seconds are not counted", "reset W +10 B +10 W +20 pause +60 resume +5 tick", 10, 10, "00:00:35",
     "00:00:10", 0, true},
    {"a move made while paused charges the turn", "reset W +20 pause +60 B +4 tick", 20, 0, "00:00:20",
     "00:00:04", 0, true},
    {"a reset restarts the current side's turn", "reset W +10 B +5 pause +100 reset +7 tick", 0, 0,
     "00:00:00", "00:00:07", 0, true},
    {"the pause command after a stop resumes honestly", "reset W +10 stop +100 toggle +5 tick", 0, 0,
     "00:00:15", "00:00:00", 0, true},
    {"a switch after a stop charges the stopped turn", "reset W +10 B +8 stop +50 B +3 tick", 10, 8,
     "00:00:10", "00:00:11", 0, true},
    {"stopping a paused clock keeps its turn", "reset W +10 pause +30 stop +30 B", 10, 0, "00:00:10",
     "00:00:00", 0, true},
    {"resuming a running clock changes nothing", "reset W +10 resume +5 tick", 0, 0, "00:00:15", "00:00:00",
     0, true},
    {"passing the turn to the current side", "reset W +10 B +5 B +3 tick", 10, 5, "00:00:10", "00:00:08", 0,
     true},
    {"a side counting up shows its used time and never falls",
     "limitW=60 limitB=60 upB reset W +10 B +100 tick", 10, 0, "00:00:50", "00:01:40", 0, true},
    {"the other side still counts down and falls", "limitW=60 limitB=60 upB reset B +500 W +60 tick", 60, 500,
     "00:00:00", "00:08:20", 1, false},
    {"a reset lets the flag fall again", "limitW=10 reset W +10 tick reset W +10 tick", 10, 0, "00:00:00",
     "00:00:00", 2, false},
};

// googletest finds this overload by argument-dependent lookup and prints the script as the
// parameter's value, instead of the struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << '"' << s.script << '"';
}

class ClockScenario : public testing::TestWithParam<Scenario> {};

TEST_P(ClockScenario, EndsAsExpected) {
    const Scenario& s = GetParam();
    Rig rig;
    rig.Run(s.script);
    EXPECT_EQ(rig.clock.GetUsed(1), s.usedWhite);
    EXPECT_EQ(rig.clock.GetUsed(0), s.usedBlack);
    EXPECT_EQ(rig.display.shown[1], s.white);
    EXPECT_EQ(rig.display.shown[0], s.black);
    EXPECT_EQ(rig.display.flagFalls, s.flagFalls);
    EXPECT_EQ(rig.clock.IsRunning(), s.running);
    // Holds for rows that do not reset after their last flag fall. Reset clears the expired state
    // while the recorder's count stays, so a row ending in such a reset would need another check.
    EXPECT_EQ(rig.clock.HasExpired(), s.flagFalls > 0);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockScenario, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             // Test names may not contain spaces or hyphens, so only letters and
                             // digits are kept: "a late tick still falls the flag" becomes
                             // "alatetickstillfallstheflag". Two rows whose names differ just in
                             // punctuation would collide.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(ClockFormat, HoursMinutesSeconds) {
    // Hours do not wrap at a day: 360000 seconds is 100 hours and widens the text. Negative input
    // is shown as zero.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},      {3599, "00:59:59"}, {3725, "01:02:05"},
        {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(FormatClockTime(seconds), text) << seconds;
}

TEST(ClockColours, Names) {
    EXPECT_STREQ(ColourName(0), "Black");
    EXPECT_STREQ(ColourName(1), "White");
}

TEST(ClockRemaining, LiveTimeOfTheRunningSide) {
    Rig rig;
    // White has finished a 30-second turn, 100 - 30 = 70. Black's 20 seconds are still running and
    // count all the same, 50 - 20 = 30.
    rig.Run("limitW=100 limitB=50 reset W +30 B +20");
    EXPECT_EQ(rig.clock.GetRemaining(1), 70);
    EXPECT_EQ(rig.clock.GetRemaining(0), 30);
    // Black is now 60 seconds into a 50-second limit, and the result stops at 0 although no tick
    // has run.
    rig.Run("+40");
    EXPECT_EQ(rig.clock.GetRemaining(0), 0);
}

// Random games of every operation: no side's used time goes below zero, the two together never
// exceed the time since the last reset, no display shows a negative time, and a flag falls at
// most once between resets.
TEST(ClockProperty, UsedTimeStaysWithinElapsedTime) {
    std::mt19937 random(20261231);
    for (int game = 0; game < 300; ++game) {
        Rig rig;
        rig.Run("init");
        // Upper bound for the used times. Paused seconds are added here but never charged, and a
        // new limit clears used time without lowering this sum, so the check is "at most", not
        // "equal".
        int64_t sinceReset = 0;
        int fallsAtReset = 0;
        for (int step = 0; step < 60; ++step) {
            // Values 10 and 11 fall to the default, which makes Tick twice as likely as any other
            // operation.
            switch (random() % 12) {
                case 0: {
                    const int64_t seconds = random() % 400;
                    rig.time.now += seconds;
                    sinceReset += seconds;
                    break;
                }
                case 1:
                    if (random() % 4 == 0) {
                        rig.clock.Reset();
                        sinceReset = 0;
                        fallsAtReset = rig.display.flagFalls;
                    }
                    break;
                case 2:
                    rig.clock.SwitchTo(int(random() % 2));
                    break;
                case 3:
                    rig.clock.Pause();
                    break;
                case 4:
                    rig.clock.Resume();
                    break;
                case 5:
                    rig.clock.TogglePause();
                    break;
                case 6:
                    rig.clock.Stop();
                    break;
                case 7:
                    rig.clock.SetLimit(int(random() % 900), int(random() % 2));
                    break;
                case 8:
                    rig.clock.DisableLimit();
                    break;
                case 9:
                    rig.clock.Show(int(random() % 2));
                    break;
                default:
                    rig.clock.Tick();
                    break;
            }
            const int64_t white = rig.clock.GetUsed(1), black = rig.clock.GetUsed(0);
            ASSERT_GE(white, 0) << "game " << game << " step " << step;
            ASSERT_GE(black, 0) << "game " << game << " step " << step;
            ASSERT_LE(white + black, sinceReset) << "game " << game << " step " << step;
            ASSERT_GE(rig.display.lowest, 0) << "game " << game << " step " << step;
            ASSERT_LE(rig.display.flagFalls - fallsAtReset, 1) << "game " << game << " step " << step;
            // The flag count is cumulative, so it is compared with its value at the last reset. A
            // new limit or a resume after the fall must leave the clock expired; Reset alone
            // clears that state.
            ASSERT_EQ(rig.clock.HasExpired(), rig.display.flagFalls > fallsAtReset);
        }
    }
}

}  // namespace
