// How the desktop fills the screen: the scale chosen for each screen, the
// mapping of input back to desktop pixels, and the scaled picture, of which a
// dirty rectangle must come out exactly as a full redraw would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/wnd/screen_scale.h"
#include "platform/wnd/screen_scaler.h"

namespace plat::test {
namespace {

constexpr Size kFace{800, 600};

std::string Name(Size s) {
    return std::to_string(s.cx) + "x" + std::to_string(s.cy);
}

TEST(ScreenScale, ChoosesWholeFactorsOnLargeScreensAndASmoothFitOtherwise) {
    using Mode = ScaleSetting::Mode;
    struct Case {
        Size screen;
        ScaleSetting setting;
        Size desktop;
        int num, den;
    };
    const Case cases[] = {
        {{800, 600}, {}, {800, 600}, 1, 1},
        // Smaller than the face: fitted down, the whole face stays on the screen.
        {{640, 480}, {}, {800, 600}, 4, 5},
        // As high as the face and wider: pixel for pixel.
        {{1024, 600}, {}, {1024, 600}, 1, 1},
        {{600, 600}, {}, {800, 800}, 3, 4},
        // Between once and twice the face: fitted up, smoothly.
        {{1024, 768}, {}, {800, 600}, 32, 25},
        {{1920, 1080}, {}, {1066, 600}, 9, 5},
        {{1280, 1024}, {}, {800, 640}, 8, 5},
        // Twice the face and more: the largest whole factor.
        {{1600, 1200}, {}, {800, 600}, 2, 1},
        {{2560, 1440}, {}, {1280, 720}, 2, 1},
        {{3840, 2160}, {}, {1280, 720}, 3, 1},
        // The user's settings: always smooth, or a factor of their own.
        {{3840, 2160}, {Mode::Fit, 1}, {1066, 600}, 18, 5},
        {{1920, 1080}, {Mode::Whole, 1}, {1920, 1080}, 1, 1},
        {{1920, 1080}, {Mode::Whole, 2}, {960, 540}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.screen) + " mode " + std::to_string(int(c.setting.mode)));
        const ScreenScale s = ChooseScreenScale(c.screen, kFace, c.setting);
        EXPECT_EQ(s.screen, c.screen);
        EXPECT_EQ(s.desktop, c.desktop);
        EXPECT_EQ(s.num, c.num);
        EXPECT_EQ(s.den, c.den);
    }
    // No face given: the desktop is the window.
    EXPECT_TRUE(ChooseScreenScale({320, 240}, {}).IsIdentity());
}

TEST(ScreenScale, TheWholeFaceIsAlwaysShownAndTheScreenCovered) {
    for (int w = 320; w <= 4096; w += 37) {
        for (int h = 240; h <= 2400; h += 41) {
            const ScreenScale s = ChooseScreenScale({w, h}, kFace);
            SCOPED_TRACE(Name({w, h}));
            ASSERT_GE(s.desktop.cx, kFace.cx);
            ASSERT_GE(s.desktop.cy, kFace.cy);
            // The desktop, scaled, fits the screen and leaves less than one desktop pixel over.
            ASSERT_LE(std::int64_t(s.desktop.cx) * s.num, std::int64_t(w) * s.den);
            ASSERT_LE(std::int64_t(s.desktop.cy) * s.num, std::int64_t(h) * s.den);
            ASSERT_GT(std::int64_t(s.desktop.cx + 1) * s.num, std::int64_t(w) * s.den);
        }
    }
}

TEST(ScreenScale, MapsScreenPointsBackToTheDesktopPixelShownThere) {
    struct Case {
        Size screen;
        Point at;
        Point desktop;
    };
    const Case cases[] = {
        {{800, 600}, {0, 0}, {0, 0}},
        {{800, 600}, {799, 599}, {799, 599}},
        {{1920, 1080}, {0, 0}, {0, 0}},
        {{1920, 1080}, {960, 540}, {533, 300}},
        {{1920, 1080}, {1917, 1079}, {1065, 599}},
        // The pixels the rounding leaves over show the last column.
        {{1920, 1080}, {1919, 1079}, {1065, 599}},
        {{3840, 2160}, {2, 2}, {0, 0}},
        {{3840, 2160}, {3, 5}, {1, 1}},
        {{3840, 2160}, {3839, 2159}, {1279, 719}},
        {{640, 480}, {0, 0}, {0, 0}},
        {{640, 480}, {320, 240}, {400, 300}},
        {{640, 480}, {639, 479}, {799, 599}},
        // A drag that leaves the window goes on in the same measure.
        {{3840, 2160}, {-1, -3}, {-1, -1}},
        {{3840, 2160}, {3843, 2163}, {1281, 721}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.screen) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(ChooseScreenScale(c.screen, kFace).ToDesktop(c.at), c.desktop);
    }
}

TEST(ScreenScale, EveryScreenPixelMapsInsideAndEveryDesktopPixelCanBeReached) {
    for (Size screen : {Size{640, 480}, Size{1024, 768}, Size{1920, 1080}, Size{3840, 2160}}) {
        SCOPED_TRACE(Name(screen));
        const ScreenScale s = ChooseScreenScale(screen, kFace);
        std::vector<bool> reached(std::size_t(s.desktop.cx), false);
        int previous = -1;
        for (int x = 0; x < screen.cx; ++x) {
            const int d = s.ToDesktop({x, 0}).x;
            ASSERT_GE(d, previous);  // never backwards
            ASSERT_GE(d, 0);
            ASSERT_LT(d, s.desktop.cx);
            reached[std::size_t(d)] = true;
            previous = d;
        }
        // Scaled up, a click can hit any desktop pixel, so no button edge is out of reach.
        if (s.num >= s.den) {
            EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0);
        }
    }
}

TEST(ScaleSetting, ReadsAutoFitAndWholeFactors) {
    using Mode = ScaleSetting::Mode;
    struct Case {
        const char* text;
        bool ok;
        ScaleSetting setting;
    };
    const Case cases[] = {
        {"auto", true, {}},
        {"fit", true, {Mode::Fit, 1}},
        {"1", true, {Mode::Whole, 1}},
        {"16", true, {Mode::Whole, 16}},
        {"0", false, {}},
        {"17", false, {}},
        {"2x", false, {}},
        {"", false, {}},
        {"FIT", false, {}},
        {"99999999999", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScaleSetting s{Mode::Whole, 7};
        EXPECT_EQ(ParseScaleSetting(c.text, s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s, c.setting);
        }
    }
    ScaleSetting unset;
    EXPECT_FALSE(ParseScaleSetting(nullptr, unset));
}

// A desktop with something different in every pixel, so that a wrong source shows.
Surface Pattern(Size size, std::uint32_t seed) {
    Surface s(size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            s.Row(y)[x] = 0xFF000000u | ((std::uint32_t(x * 7 + y * 13) * 2654435761u + seed) & 0x00FFFFFFu);
    return s;
}

std::vector<Pixel> FullFill(const ScreenScaler& scaler, const Surface& desktop) {
    const Size screen = scaler.Scale().screen;
    std::vector<Pixel> out(std::size_t(screen.cx) * std::size_t(screen.cy), 0);
    scaler.Fill(desktop, {0, 0, screen.cx, screen.cy}, out.data(), screen.cx * int(sizeof(Pixel)));
    return out;
}

TEST(ScreenScaler, ADirtyRectangleComesOutAsAFullRedrawWould) {
    const Rect dirty[] = {
        {0, 0, 1, 1},          // the corner
        {100, 100, 164, 164},  // a square in the middle
        {333, 77, 334, 78},    // one pixel
        {0, 0, 5000, 3},       // the top rows, past the right edge
    };
    for (Size screen : {Size{640, 480}, Size{1024, 768}, Size{1920, 1080}, Size{2560, 1440}}) {
        const ScreenScaler scaler(ChooseScreenScale(screen, kFace));
        const Size desk = scaler.Scale().desktop;
        const Surface before = Pattern(desk, 1);
        const Rect edges[] = {{desk.cx - 3, 50, desk.cx, 90}, {10, desk.cy - 1, 30, desk.cy}};
        std::vector<Rect> rects(std::begin(dirty), std::end(dirty));
        rects.insert(rects.end(), std::begin(edges), std::end(edges));
        for (const Rect& d : rects) {
            SCOPED_TRACE(Name(screen) + " dirty " + std::to_string(d.left) + "," + std::to_string(d.top));
            Surface after = before;
            const Rect inside = d.Intersect(after.Bounds());
            for (int y = inside.top; y < inside.bottom; ++y)
                for (int x = inside.left; x < inside.right; ++x) after.Row(y)[x] ^= 0x00FFFFFFu;
            std::vector<Pixel> shown = FullFill(scaler, before);
            scaler.Fill(after, scaler.Scale().ToScreen(d), shown.data(), screen.cx * int(sizeof(Pixel)));
            ASSERT_EQ(shown, FullFill(scaler, after));
        }
    }
}

TEST(ScreenScaler, WholeFactorsCopyPixelsAndSmoothingKeepsFlatColoursFlat) {
    const ScreenScaler three(ChooseScreenScale({2400, 1800}, kFace));
    ASSERT_EQ(three.Scale().num, 3);
    const Surface desk = Pattern(three.Scale().desktop, 5);
    const std::vector<Pixel> big = FullFill(three, desk);
    for (Point p : {Point{0, 0}, Point{2399, 1799}, Point{1000, 7}, Point{5, 1500}})
        EXPECT_EQ(big[std::size_t(p.y) * 2400 + std::size_t(p.x)], desk.At(p.x / 3, p.y / 3));

    // A smooth fit mixes neighbours, so a flat colour must stay that colour up to the edges.
    for (Size screen : {Size{1920, 1080}, Size{640, 480}}) {
        SCOPED_TRACE(Name(screen));
        const ScreenScaler fit(ChooseScreenScale(screen, kFace));
        const Pixel margin = 0xFF000621u;
        const Surface flat(fit.Scale().desktop.cx, fit.Scale().desktop.cy, margin);
        for (Pixel p : FullFill(fit, flat)) ASSERT_EQ(p, margin);
    }
}

}  // namespace
}  // namespace plat::test
