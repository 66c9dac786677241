/*
 * Runs the Clock window on a headless desktop whose time moves only when a test advances it. The
 * fixture builds a main window with a plain face and a Clock created from a script line, with a
 * recording document as the command target. Tests then drive the clock directly or through
 * ClockWindowAdapter, advance the time so that timers run, and read back the displayed texts,
 * pixels and commands.
 */
#include "app/clock.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/desktop_host.h"

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

struct Document : plat::CommandTarget {
    std::vector<int> commands;
    bool OnCommand(const plat::Command& c) override {
        commands.push_back(c.id);
        return true;
    }
};

class ClockViewTest : public testing::Test {
protected:
    // Comes before backend and desktop, which are both built on it.
    plat::ManualTimeSource time{5'000'000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    plat::Window* main = nullptr;
    CSkinImage face;
    Document document;
    // Made as a child of main, so the fixture holds a plain pointer and does not delete it.
    Clock* clock = nullptr;

    void SetUp() override {
        ASSERT_TRUE(face.CreateSolid(800, 600, 0x00402010));
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        clock = main->MakeChild<Clock>();
        // The line holds two rectangles as left, top, right, bottom, White's and then Black's,
        // followed by a word. The clock window itself takes the first; Black's view is a separate
        // child of main.
        ASSERT_TRUE(clock->Create(*main, &document, "70 12 150 28 675 12 755 28 digits", {0, 0}, &face));
        desktop.RunPending();
    }
    void Advance(unsigned ms) {
        // Pending work runs after each 100 ms, so timers are served close to when they fall due.
        // Other amounts are rounded up: 250 would advance 300.
        for (unsigned step = 0; step < ms; step += 100) {
            time.Advance(100);
            desktop.RunPending();
        }
    }
    std::string Black() const { return clock->BlackView()->Text(); }
};

TEST_F(ClockViewTest, WindowsFromTheScriptLine) {
    EXPECT_EQ(clock->GetRect(), (plat::Rect{70, 12, 150, 28}));
    EXPECT_EQ(clock->Name(), "clock");
    EXPECT_EQ(clock->Id(), 101);
    ASSERT_NE(clock->BlackView(), nullptr);
    EXPECT_EQ(clock->BlackView()->GetRect(), (plat::Rect{675, 12, 755, 28}));
    EXPECT_EQ(clock->BlackView()->Parent(), main);

    // One rectangle is not enough: Create has to report failure when Black's is absent.
    Clock bad;
    EXPECT_FALSE(bad.Create(*main, &document, "70 12 150 28 digits", {0, 0}, &face));
}

TEST_F(ClockViewTest, StartsResetAndPaused) {
    int resets = 0;
    clock->OnInitialUpdate([&] { ++resets; });
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(clock->IsRunning());
    Advance(5000);
    EXPECT_EQ(clock->WhiteText(), "00:00:00");
    EXPECT_EQ(Black(), "00:00:00");
    // The white time is drawn: its window differs from the bare face.
    const plat::Pixel bare = face.GetSurface().At(0, 0);
    bool inked = false;
    // Scans one row through the middle of White's window. The face is a single colour, so a
    // differing pixel can only come from something drawn over it.
    for (int x = 70; x < 118; ++x) inked |= desktop.Screen().At(x, 20) != bare;
    EXPECT_TRUE(inked);
}

TEST_F(ClockViewTest, TicksEverySecondAndChargesEachTurn) {
    clock->OnInitialUpdate();
    clock->Reset();
    clock->SwitchTo(1);
    Advance(3000);
    EXPECT_EQ(clock->WhiteText(), "00:00:03");
    clock->SwitchTo(0);
    Advance(2000);
    EXPECT_EQ(Black(), "00:00:02");
    EXPECT_EQ(clock->GetUsed(1), 3);
    clock->RedrawNow();  // a repaint shows the stored times
    EXPECT_EQ(clock->WhiteText(), "00:00:03");
    // Black's 2 running seconds are not stored until the turn ends, so the repaint falls back to
    // zero. The next tick shows the live time again, 2 + 1 = 3.
    EXPECT_EQ(Black(), "00:00:00");
    Advance(1000);
    EXPECT_EQ(Black(), "00:00:03");
    EXPECT_TRUE(document.commands.empty());
}

TEST_F(ClockViewTest, FlagFallReachesTheDocumentOnce) {
    clock->OnInitialUpdate();
    clock->SetLimit(5, 1);
    clock->SetLimit(60, 0);
    clock->Reset();
    clock->SwitchTo(1);
    Advance(3000);
    EXPECT_EQ(clock->WhiteText(), "00:00:02");
    // Takes White to 8 seconds on a 5-second limit, so three more seconds pass after the fall
    // without a second command.
    Advance(5000);
    EXPECT_EQ(document.commands, std::vector<int>{ID_LOSS_ON_TIME});
    EXPECT_EQ(clock->WhiteText(), "00:00:00");
    EXPECT_TRUE(clock->HasExpired());
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(Black(), "00:01:00");
    // The engine's own one-second timer ticks the clock while it thinks; still one fall.
    clock->Tick();
    EXPECT_EQ(document.commands.size(), 1u);
}

// The pause command's pause says so on screen: the paused side's time blinks, the other stands
// still, until anything sets the clock going or ends the game. Standing still before the first
// move blinks nothing.
TEST_F(ClockViewTest, APauseBlinksThePausedSidesTime) {
    clock->OnInitialUpdate();
    Advance(3000);
    // The pause made by OnInitialUpdate is not a hold; the adapter's Pause below is what starts
    // the blinking.
    EXPECT_FALSE(clock->IsHeld());
    EXPECT_EQ(clock->WhiteText(), "00:00:00");

    const struct {
        const char* name;
        int side;  // whose turn is paused
        // Receives the adapter, so each ending goes through the ChessClock interface.
        std::function<void(ChessClock&)> end;
        bool runs;  // the clock runs again afterwards
    } cases[] = {
        {"resumed", 1, [](ChessClock& c) { c.Resume(); }, true},
        {"the move that ends the turn", 0, [](ChessClock& c) { c.SwitchTo(1); }, true},
        {"a reset", 1, [](ChessClock& c) { c.Reset(); }, true},
        {"the end of the game", 0, [](ChessClock& c) { c.Stop(); }, false},
    };
    ClockWindowAdapter adapter(*clock);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock->Reset();
        adapter.SwitchTo(c.side);
        Advance(5000);
        // The document's pause command goes through the adapter.
        adapter.Pause();
        EXPECT_TRUE(clock->IsHeld());
        EXPECT_FALSE(adapter.IsRunning());
        auto shown = [&] { return c.side == 1 ? clock->WhiteText() : Black(); };
        // Sampled every half second, the time is blank first and then back, still at the 5 seconds
        // reached before the pause.
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            Advance(500);
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"", "00:00:05", "", "00:00:05"}));
        EXPECT_EQ(c.side == 1 ? Black() : clock->WhiteText(), "00:00:00");

        Advance(500);  // caught blank
        // Ending the pause in a blank phase must bring the text back at once, before any more time
        // passes.
        c.end(adapter);
        EXPECT_FALSE(clock->IsHeld());
        EXPECT_EQ(adapter.IsRunning(), c.runs);
        EXPECT_NE(clock->WhiteText(), "");
        EXPECT_NE(Black(), "");
        Advance(1500);
        EXPECT_NE(clock->WhiteText(), "");
        EXPECT_NE(Black(), "");
    }
}

// The inner block destroys the clock before the check. It was never created as a window, so the
// pointer must be cleared without that.
TEST(ClockGlobal, ClearedWhenTheClockGoes) {
    {
        Clock clock;
        g_pClock = &clock;
    }
    EXPECT_EQ(g_pClock, nullptr);
}

}  // namespace
