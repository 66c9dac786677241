/*
 * Runs the digit line and the blinking animation as child views on a headless desktop, and judges
 * them by screen pixels, paint counts and frame numbers. Time moves only through Advance, so the
 * frame sequence is exact. The views are created from resources by name, and the last test
 * supplies its own module to make creation fail.
 */
#include <gtest/gtest.h>

#include "skinui/blink_view.h"
#include "skinui/digits_view.h"
#include "tests/support/headless_desktop.h"

namespace {

using ViewTest = HeadlessDesktopTest<320, 240>;

// Counts paints and still passes them on, so the pixels can be checked as well.
struct CountingDigits : CDigitsView {
    int paints = 0;
    void OnPaint(plat::Canvas& canvas) override {
        ++paints;
        CDigitsView::OnPaint(canvas);
    }
};

TEST_F(ViewTest, DigitsViewShowsItsLineOverTheFace) {
    CSkinImage face;
    ASSERT_TRUE(face.CreateSolid(200, 100, 0x00336699));
    const plat::Pixel faceColour = face.GetSurface().At(0, 0);
    auto* view = top->MakeChild<CountingDigits>();
    ASSERT_TRUE(view->Create(*top, &face, "digits", {10, 5, 90, 21}, {3, 4}));
    // The rectangle is shifted by the offset: 10 + 3 = 13 and 5 + 4 = 9, with the size of 80 by 16
    // kept.
    EXPECT_EQ(view->GetRect(), (plat::Rect{13, 9, 93, 25}));
    EXPECT_EQ(view->Id(), 101);
    EXPECT_TRUE(view->IsVisible());
    desktop.RunPending();

    view->SetText("88:88:88");
    const int paints = view->paints;
    EXPECT_GE(paints, 1);
    // Some pixel of every cell differs from the face: each 8 is drawn in its own 6-pixel cell.
    const plat::Surface& screen = desktop.Screen();
    for (int cell = 0; cell < 8; ++cell) {
        bool inked = false;
        for (int y = 9; y < 25; ++y)
            for (int x = 13 + 6 * cell; x < 13 + 6 * cell + 6; ++x) inked |= screen.At(x, y) != faceColour;
        EXPECT_TRUE(inked) << cell;
    }
    // Eight cells of 6 pixels end 48 pixels in; this point lies 2 pixels beyond them.
    EXPECT_EQ(screen.At(13 + 48 + 2, 15), faceColour);  // past the text, the face
    view->SetText("88:88:88");
    // Setting the same text again paints exactly once more, and does so before SetText returns, as
    // no pending work is run in between.
    EXPECT_EQ(view->paints, paints + 1);
    view->SetText("");
    // This point is in the first cell, so an empty text must bring the face back over the old
    // digits.
    EXPECT_EQ(desktop.Screen().At(14, 15), faceColour);
}

TEST_F(ViewTest, BlinkViewCyclesItsFramesWhileStarted) {
    auto* view = top->MakeChild<CBlinkView>();
    ASSERT_TRUE(view->Create("anim", {10, 20}, *top));
    EXPECT_EQ(view->FrameCount(), 3);
    // The script's position 2, 43 is added to the offset given: 10 + 2 = 12 and 20 + 43 = 63.
    EXPECT_EQ(view->GetRect(), (plat::Rect{12, 63, 156, 76}));
    EXPECT_EQ(view->Name(), "BlinkView");
    EXPECT_EQ(view->Id(), 105);
    EXPECT_FALSE(view->IsVisible());

    Advance(1000);
    EXPECT_EQ(view->CurrentFrame(), 0);  // nothing moves until started
    view->Start();
    EXPECT_TRUE(view->IsVisible());
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        Advance(200);
        frames.push_back(view->CurrentFrame());
    }
    // One step per 200 units of time, wrapping after the third frame.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
    view->Stop();
    EXPECT_FALSE(view->IsVisible());
    Advance(1000);
    EXPECT_EQ(view->CurrentFrame(), 1);
    view->Start();
    Advance(200);
    EXPECT_EQ(view->CurrentFrame(), 2);  // a restart goes on from where it stopped
}

TEST_F(ViewTest, BlinkViewNeedsAScriptAndAFrame) {
    plat::ResourceModule module;
    auto bytes = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    module.Add("txt", "bare", bytes("animation 2 43\r\n"));
    module.Add("txt", "missing", bytes("animation 2 43\r\nnosuch\r\n"));
    // Three ways to fail: no script of that name, a script without frames, and a script whose
    // frame image is not in the module.
    for (const char* name : {"nosuch", "bare", "missing"}) {
        CBlinkView view;
        EXPECT_FALSE(view.Create(name, {0, 0}, *top, &module)) << name;
        EXPECT_FALSE(view.IsLive());
    }
}

}  // namespace
