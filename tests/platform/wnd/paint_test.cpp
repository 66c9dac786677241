// Painting order, invalidation, compositing with shapes, what is shown.
#include "wnd_fixture.h"

#include <filesystem>

#include "platform/gfx/png_io.h"

namespace plat::test {
namespace {

constexpr Pixel kRed = Rgb(200, 0, 0);
constexpr Pixel kGreen = Rgb(0, 200, 0);
constexpr Pixel kBlue = Rgb(0, 0, 200);

// top sits at the screen's origin, so its children's coordinates are screen coordinates too: (5,
// 5) probes top alone, (15, 15) filled and (45, 15) hollow.
class Paint : public WndTest {
protected:
    LogWindow* top = nullptr;
    LogWindow* filled = nullptr;  // paints green
    LogWindow* hollow = nullptr;  // paints nothing: what is beneath shows
    void SetUp() override {
        top = &Top("top", {0, 0, 200, 100});
        top->m_fill = kRed;
        filled = &Child(*top, "filled", {10, 10, 30, 30});
        filled->m_fill = kGreen;
        hollow = &Child(*top, "hollow", {40, 10, 60, 30});
        Settle();
        // Comes after Settle, whose first paint also shows rectangles; the tests then see only
        // what they cause themselves.
        backend.ClearPresented();
    }
    Pixel At(int x, int y) const { return backend.ScreenSurface().At(x, y); }
};

TEST_F(Paint, ChildrenPaintOverTheirParentAndShowOnlyWhatChanged) {
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(15, 15), kGreen);
    EXPECT_EQ(At(45, 15), kRed);
    EXPECT_EQ(At(250, 50), 0xFF000000u);  // the bare desktop

    filled->Invalidate();
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"filled:paint"}));
    EXPECT_EQ(backend.Presented(), (std::vector<Rect>{{10, 10, 30, 30}}));

    // A parent painting over its children paints them again on top.
    log.clear();
    // The rectangle reaches x 34, so it covers filled (10 to 29) but stops short of hollow, which
    // starts at 40 and so must not appear in the log.
    top->Invalidate({0, 0, 35, 35});
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"top:paint", "filled:paint"}));
    EXPECT_EQ(At(15, 15), kGreen);
}

TEST_F(Paint, HidingAChildRepaintsItsParentBeneath) {
    filled->Show(false);
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"top:paint"}));
    EXPECT_EQ(At(15, 15), kRed);
    filled->Show(true);
    desktop.RunPending();
    EXPECT_EQ(At(15, 15), kGreen);
}

TEST_F(Paint, RedrawNowPaintsAndShowsBeforeReturning) {
    filled->m_fill = kBlue;
    // No RunPending follows, so both the log entry and the new screen pixel must come from this
    // call itself.
    filled->RedrawNow();
    EXPECT_EQ(log, (Log{"filled:paint"}));
    EXPECT_EQ(At(15, 15), kBlue);
}

TEST_F(Paint, DrawingOutsidePaintIsShownAndClippedToTheWindow) {
    {
        WindowCanvas dc(*hollow);
        dc.Get().FillRect({-10, -10, 100, 100}, kBlue);
    }
    desktop.RunPending();
    EXPECT_EQ(At(45, 15), kBlue);
    // hollow covers x 40 to 59. The fill asks for 30 to 139 on the screen, so blue at 61 would
    // mean that the clip had failed.
    EXPECT_EQ(At(61, 15), kRed);
    EXPECT_TRUE(log.empty());
    // A hidden window draws nowhere, so the parent beneath it keeps its pixels.
    filled->Show(false);
    // Lets top repaint the area that filled gave up, so red is already there when the hidden
    // window tries to draw blue.
    desktop.RunPending();
    {
        WindowCanvas dc(*filled);
        dc.Get().FillRect(filled->ClientRect(), kBlue);
    }
    desktop.RunPending();
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(top->TopSurface().At(15, 15), kRed);
}

TEST_F(Paint, ParentClipLetsAChildPaintPastItsEdges) {
    struct Spill : Window {
        // The window is 10 wide at x 100, while the fill runs from 95 to 139 on the screen, so the
        // probes at 96 and 135 both lie outside its own edges.
        void OnPaint(Canvas& c) override { c.FillRect({-5, 0, 40, 5}, kBlue); }
    };
    auto* spill = top->MakeChild<Spill>();
    spill->Create(*top, {100, 50, 110, 60});
    spill->SetPaintsInParentClip(true);
    desktop.RunPending();
    EXPECT_EQ(At(96, 52), kBlue);
    EXPECT_EQ(At(135, 52), kBlue);
}

TEST_F(Paint, ShapesMaskTheScreenAndRenderBelowLeavesTheWindowOut) {
    LogWindow& popup = Top("popup", {100, 20, 150, 70});
    popup.m_fill = kBlue;
    // A face with a one-pixel band on the right and bottom, as shaped dialogs use.
    const Point outline[] = {{0, 0}, {49, 0}, {49, 1}, {50, 1}, {50, 50}, {1, 50}, {1, 49}, {0, 49}};
    popup.SetShape(Region::FromPolygon(outline, FillMode::Winding));
    desktop.RunPending();
    EXPECT_EQ(At(110, 30), kBlue);
    // Local pixel (49, 0) falls in the one-pixel notch of the outline, and (100, 69) is local (0,
    // 49), the opposite notch.
    EXPECT_EQ(At(149, 20), kRed);  // the corners outside the shape show what lies beneath
    EXPECT_EQ(At(100, 69), kRed);

    // Takes a margin of 5 pixels round the popup, 60 by 60 in all. The area lies inside top and
    // clear of filled, so every pixel must be red, even where the popup is shown.
    const Surface below = desktop.RenderBelow(popup, {95, 15, 155, 75});
    ASSERT_EQ(below.Width(), 60);
    for (int y = 0; y < below.Height(); ++y) {
        for (int x = 0; x < below.Width(); ++x) ASSERT_EQ(below.At(x, y), kRed) << x << "," << y;
    }
}

TEST_F(Paint, ExposingTheDesktopWindowShowsEverythingAgain) {
    struct Activated : Window {
        std::vector<bool> seen;
        void OnActivateApp(bool active) override { seen.push_back(active); }
    };
    auto* w = static_cast<Activated*>(desktop.Own(std::make_unique<Activated>()));
    w->Create(desktop, {250, 0, 300, 50});
    desktop.RunPending();
    backend.ClearPresented();
    desktop.InjectInput(InputEvent::Notice(EventType::FocusLost));
    desktop.InjectInput(InputEvent::Notice(EventType::Exposed));
    desktop.RunPending();
    // No focus event is injected to undo FocusLost: Exposed alone brings the second call, with
    // true.
    EXPECT_EQ(w->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(backend.Presented(), (std::vector<Rect>{{0, 0, 320, 240}}));
}

TEST_F(Paint, ScreenshotIsThePngOfTheScreen) {
    const std::string path = (std::filesystem::temp_directory_path() / "wnd_paint_test.png").string();
    std::string error;
    ASSERT_TRUE(desktop.SaveScreenshot(path, &error)) << error;
    Surface read;
    ASSERT_TRUE(ReadPng(path, read, &error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(read.Width(), 320);
    EXPECT_EQ(read.At(15, 15), kGreen);
    EXPECT_EQ(read.At(5, 5), kRed);
}

}  // namespace
}  // namespace plat::test
