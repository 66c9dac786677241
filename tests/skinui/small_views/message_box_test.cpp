/*
 * Checks the message box at two levels: the fade is stepped tick by tick with no window, then
 * whole boxes run on a headless desktop with a manual clock. DoModal blocks until the box ends, so
 * whatever must happen while it shows is queued with backend.Script first. The result tells how it
 * ended: 1 for the fade running out, 2 for Escape.
 */
#include "skinui/message_box_dlg.h"

#include <gtest/gtest.h>

#include "platform/gfx/pixel_ops.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

TEST(MessageFadeTicks, HoldThenTwentyFourFramesThenEnd) {
    MessageFade fade;
    std::vector<int> blended;
    int captures = 0, ticks = 0;
    // The limit of 100 turns a fade that does not end into a failed check instead of a hang.
    for (bool ended = false; !ended && ticks < 100;) {
        const MessageFade::Step step = fade.Tick();
        ++ticks;
        if (ticks <= 10) {
            EXPECT_FALSE(step.capture || step.blend || step.end) << ticks;
        }
        captures += step.capture;
        if (step.capture) {
            EXPECT_EQ(ticks, 11);
        }
        if (step.blend) blended.push_back(step.alpha);
        ended = step.end;
    }
    EXPECT_EQ(ticks, 35);  // 35 ticks of 50 ms: 1.75 s
    EXPECT_EQ(captures, 1);
    ASSERT_EQ(blended.size(), 24u);
    // The two ends fit 24 frames in steps of 10: 245 - 23 * 10 = 15.
    EXPECT_EQ(blended.front(), 245);
    EXPECT_EQ(blended.back(), 15);
}

// The main window: a plain fill, and a timer standing in for the clock's.
struct MainWindow : plat::Window {
    int ticks = 0;
    void OnPaint(plat::Canvas& c) override { c.FillRect(ClientRect(), plat::Rgb(0, 90, 0)); }
    void OnTimer(int) override { ++ticks; }
};

class MessageBoxTest : public testing::Test {
protected:
    // The order of these members matters: the backend is built from the clock and the desktop from
    // both, and C++ builds members in the order they are declared.
    plat::ManualTimeSource time{1000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    MainWindow* main = nullptr;
    const plat::Point origin{0, 0};

    void SetUp() override {
        main = static_cast<MainWindow*>(desktop.Own(std::make_unique<MainWindow>()));
        main->Create(desktop, {0, 0, 800, 600});
        desktop.RunPending();
    }
};

TEST_F(MessageBoxTest, EndsByItselfWithOneAfterTheFade) {
    // Due once within the box's life of at least 1750 ms; a second tick would need 2000 ms.
    main->SetTimer(1, 1000);
    CMessageBoxDlg box("Шах и Мат!", &origin, main);
    const std::uint64_t start = time.NowMs();
    EXPECT_EQ(box.DoModal(), 1);
    const std::uint64_t elapsed = time.NowMs() - start;
    EXPECT_GE(elapsed, 1750u);
    EXPECT_LT(elapsed, 1900u);
    EXPECT_EQ(main->ticks, 1);  // other timers run on while the box shows
}

TEST_F(MessageBoxTest, EscapeEndsItAtOnceWithTwo) {
    CMessageBoxDlg box("Пат!", &origin, main);
    backend.Script([&] {
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, plat::key::Escape));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, plat::key::Escape));
    });
    const std::uint64_t start = time.NowMs();
    EXPECT_EQ(box.DoModal(), 2);
    // The limit is two fade ticks of 50 ms, far inside the hold of ten, so the key and not the
    // fade must have ended the box.
    EXPECT_LT(time.NowMs() - start, 100u);
}

TEST_F(MessageBoxTest, FramesBlendThePictureOverWhatLayBehind) {
    CMessageBoxDlg box("Ничья!", &origin, main);
    // A failed ASSERT leaves just the lambda, and a box that closes early would not run it. The
    // flag makes both show up as a failure at the end.
    bool checked = false;
    // Step the clock by hand, one tick per wait, and look at the screen halfway through.
    for (int tick = 0; tick < 20; ++tick) backend.Script([&] { time.Advance(50); });
    // By now 20 ticks have passed: the 10 of the hold, the capture on the 11th and some of the
    // blended frames.
    backend.Script([&] {
        const int alpha = box.Alpha();
        // Near 255 or 0 the screen would match one of the two pictures alone, and the comparison
        // would prove no mixing.
        ASSERT_LT(alpha, 255);
        ASSERT_GT(alpha, 9);
        const plat::Rect at = box.GetRect();
        const plat::Surface& screen = desktop.Screen();
        for (plat::Point p : {plat::Point{20, 5}, plat::Point{100, 8}, plat::Point{200, 15}}) {
            // Background and picture are read in box coordinates; the screen needs the box's
            // corner added.
            const plat::Pixel expected =
                plat::pixel::Lerp(box.Background().At(p.x, p.y), box.Picture().At(p.x, p.y), alpha);
            EXPECT_EQ(screen.At(at.left + p.x, at.top + p.y), expected) << p.x << "," << p.y;
        }
        EXPECT_EQ(box.Background().At(20, 5), plat::Rgb(0, 90, 0));  // the main window, not the box
        const int w = box.GetFace().GetWidth(), h = box.GetFace().GetHeight();
        // The face is smaller than the box: the first column right of it and the first row below
        // it belong to the shadow.
        EXPECT_EQ(screen.At(at.left + w, at.top + 5), plat::Rgb(0, 0, 0));  // the shadow stays black
        EXPECT_EQ(screen.At(at.left + 5, at.top + h), plat::Rgb(0, 0, 0));
        checked = true;
    });
    EXPECT_EQ(box.DoModal(), 1);
    EXPECT_TRUE(checked);
}

TEST_F(MessageBoxTest, ABoxInsideABoxBothEnd) {
    int inner = 0;
    CMessageBoxDlg outer("White loses on time!", &origin, main);
    backend.Script([&] {
        CMessageBoxDlg box("Часы Остановлены", &origin, main);
        // The inner modal loop runs inside the outer one's script, so the outer DoModal can return
        // only after the inner box has ended.
        inner = box.DoModal();
    });
    EXPECT_EQ(outer.DoModal(), 1);
    EXPECT_EQ(inner, 1);
}

}  // namespace
