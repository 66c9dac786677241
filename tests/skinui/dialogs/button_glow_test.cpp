#include "skinui/button_glow.h"
#include "skinui/button_look.h"

#include <gtest/gtest.h>

namespace {

int TicksToFade(ButtonGlow& glow, int step) {
    int ticks = 0;
    while (glow.FadeRunning() && ticks < 1000) {
        glow.Tick(step);
        ++ticks;
    }
    return ticks;
}

TEST(ButtonGlow, FadeTakesTwentyEightToFortyNineTicks) {
    struct Case {
        int step;
        int ticks;
    } cases[] = {{kGlowMaxStep, 28}, {7, 35}, {kGlowMinStep, 49}};
    for (const Case& c : cases) {
        ButtonGlow glow;
        glow.MouseMove(true);
        EXPECT_EQ(glow.Glow(), 255);
        ButtonGlow::Effects leave = glow.MouseMove(false);
        EXPECT_TRUE(leave.startTimer && leave.releaseCapture);
        EXPECT_EQ(TicksToFade(glow, c.step), c.ticks) << c.step;
        EXPECT_EQ(glow.Glow(), 0);
    }
}

TEST(ButtonGlow, HoverRelightsAndStopsTheFade) {
    ButtonGlow glow;
    ButtonGlow::Effects enter = glow.MouseMove(true);
    EXPECT_EQ(enter, (ButtonGlow::Effects{.draw = true, .capture = true}));
    // Moving inside again asks for nothing new but keeps the capture.
    EXPECT_EQ(glow.MouseMove(true), (ButtonGlow::Effects{.capture = true}));
    glow.MouseMove(false);
    glow.Tick(9);
    glow.Tick(9);
    EXPECT_EQ(glow.Glow(), 255 - 18);
    ButtonGlow::Effects back = glow.MouseMove(true);
    EXPECT_TRUE(back.draw && back.stopTimer && back.capture);
    EXPECT_EQ(glow.Glow(), 255);
    EXPECT_FALSE(glow.FadeRunning());
    // Leaving twice starts one timer.
    EXPECT_TRUE(glow.MouseMove(false).startTimer);
    EXPECT_FALSE(glow.MouseMove(false).startTimer);
}

TEST(ButtonGlow, ClicksWhileRestingNeverWrapTheGlow) {
    ButtonGlow glow;
    glow.MouseMove(true);
    EXPECT_TRUE(glow.ButtonUp().startTimer);  // the button dims after a click
    TicksToFade(glow, 7);
    EXPECT_EQ(glow.Glow(), 0);
    // A second click with the mouse resting: nothing to fade, nothing flashes.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(glow.ButtonUp().startTimer);
        EXPECT_EQ(glow.Tick(9), ButtonGlow::Effects{});
        EXPECT_EQ(glow.Glow(), 0);
    }
    // The last steps never go below zero, whatever the step.
    for (int start = 11; start <= 19; ++start) {
        ButtonGlow g;
        g.MouseMove(true);
        g.MouseMove(false);
        while (g.Glow() > start) g.Tick(1);
        g.Tick(kGlowMaxStep);
        EXPECT_GE(g.Glow(), 0) << start;
        EXPECT_LE(g.Glow(), 255) << start;
    }
}

}  // namespace

namespace {

TEST(ButtonLook, PictureForEachState) {
    struct Case {
        bool bitmap, glow, pressed, disabled, hasDisabledPicture;
        ButtonLook expected;
    } cases[] = {
        {true, false, true, false, false, ButtonLook::PressedBitmap},
        {true, true, false, true, true, ButtonLook::NormalBitmap},  // bitmaps know no glow or disabled look
        {false, true, true, true, true, ButtonLook::Glow},          // the glow hides press and disabled look
        {false, false, true, true, true, ButtonLook::Disabled},
        {false, false, true, true, false,
         ButtonLook::Normal},  // no NAMED picture: the normal one, not nothing
        {false, false, true, false, true, ButtonLook::Pressed},
        {false, false, false, false, true, ButtonLook::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseButtonLook(c.bitmap, c.glow, c.pressed, c.disabled, c.hasDisabledPicture), c.expected)
            << c.bitmap << c.glow << c.pressed << c.disabled << c.hasDisabledPicture;
}

}  // namespace
