#include "platform/gfx/region.h"

#include <gtest/gtest.h>

#include "tests/platform/gfx/print.h"

#include <vector>

namespace plat {
namespace {

// Every pixel of bounds, as Contains answers for it.
std::vector<bool> PixelsOf(const Region& r, const Rect& bounds) {
    std::vector<bool> pixels;
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x) pixels.push_back(r.Contains({x, y}));
    return pixels;
}

Region FromRects(std::initializer_list<Rect> rects) {
    Region r;
    for (const Rect& rect : rects) r = r.Union(Region(rect));
    return r;
}

// The outline of a dialog face w x h with a shadow s pixels wide to the right and below.
std::vector<Point> ShadowOutline(int w, int h, int s) {
    return {{0, 0}, {w, 0}, {w, s}, {w + s, s}, {w + s, h + s}, {s, h + s}, {s, h}, {0, h}};
}

TEST(Region, ShadowPolygonCoversFaceAndBothBands) {
    struct Case {
        int w, h, s;
    };
    for (const Case c : {Case{10, 6, 1}, Case{7, 9, 3}, Case{5, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " s" << c.s);
        const Region region = Region::FromPolygon(ShadowOutline(c.w, c.h, c.s), FillMode::Winding);
        const Region expected =
            FromRects({{0, 0, c.w, c.h}, {c.w, c.s, c.w + c.s, c.h + c.s}, {c.s, c.h, c.w + c.s, c.h + c.s}});
        EXPECT_EQ(region, expected);
        EXPECT_EQ(region.Bounds(), (Rect{0, 0, c.w + c.s, c.h + c.s}));
        if (c.s > 0) {
            // What lies beneath shows through at the two corners.
            EXPECT_FALSE(region.Contains({c.w, 0}));
            EXPECT_FALSE(region.Contains({0, c.h}));
            EXPECT_TRUE(region.Contains({c.w + c.s - 1, c.h + c.s - 1}));
        }
        EXPECT_FALSE(region.Contains({c.w + c.s, c.h}));
        EXPECT_FALSE(region.Contains({-1, 0}));
    }
}

TEST(Region, FillModesDifferOnlyWhereTheOutlineOverlapsItself) {
    // Two overlapping squares traced as one outline in the same direction: the
    // overlap has winding number 2, so the even-odd rule leaves it out.
    const std::vector<Point> outline{{0, 0}, {6, 0}, {6, 6}, {2, 6}, {2, 2}, {8, 2}, {8, 8}, {0, 8}};
    const Region winding = Region::FromPolygon(outline, FillMode::Winding);
    const Region alternate = Region::FromPolygon(outline, FillMode::Alternate);
    EXPECT_TRUE(winding.Contains({3, 3}));
    EXPECT_FALSE(alternate.Contains({3, 3}));
    EXPECT_EQ(winding.Subtract(alternate), Region(Rect{2, 2, 6, 6}));
}

TEST(Region, SlopedOutlineTakesPixelsWhoseCentresAreInside) {
    // A trapezoid like the 3D board's outline: 2 px in per row on each side.
    const std::vector<Point> trapezoid{{4, 0}, {12, 0}, {16, 2}, {0, 2}, {4, 0}};
    const Region r = Region::FromPolygon(trapezoid, FillMode::Alternate);
    // Row 0 samples y 0.5: edges at x 3 and 13 -> pixels 3..12.
    // Row 1 samples y 1.5: edges at x 1 and 15 -> pixels 1..14.
    EXPECT_EQ(r, FromRects({{3, 0, 13, 1}, {1, 1, 15, 2}}));
    EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{{0, 0}, {5, 5}}, FillMode::Winding).IsEmpty());
}

TEST(Region, SetOperationsMatchPixelwiseLogic) {
    const Region a = FromRects({{0, 0, 6, 4}, {2, 4, 4, 8}});
    const Region b = FromRects({{3, 2, 9, 6}});
    const Rect box{-1, -1, 10, 10};
    const auto pa = PixelsOf(a, box), pb = PixelsOf(b, box);
    const auto pu = PixelsOf(a.Union(b), box), pi = PixelsOf(a.Intersect(b), box),
               ps = PixelsOf(a.Subtract(b), box);
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pu[i], pa[i] || pb[i]) << i;
        EXPECT_EQ(pi[i], pa[i] && pb[i]) << i;
        EXPECT_EQ(ps[i], pa[i] && !pb[i]) << i;
    }
    EXPECT_EQ(a.Intersect(Rect{0, 0, 3, 3}), Region(Rect{0, 0, 3, 3}));
    EXPECT_TRUE(a.Intersect(Region(Rect{20, 20, 30, 30})).IsEmpty());
    // Equal pixel sets compare equal however they were built.
    EXPECT_EQ(FromRects({{0, 0, 2, 2}, {2, 0, 4, 2}, {0, 2, 4, 3}}), Region(Rect{0, 0, 4, 3}));
}

TEST(Region, OffsetMovesEveryPixel) {
    const Region a = FromRects({{0, 0, 3, 2}, {5, 1, 6, 4}});
    const Region moved = a.Offset(-4, 7);
    EXPECT_EQ(moved.Bounds(), a.Bounds().Offset(-4, 7));
    EXPECT_EQ(PixelsOf(moved, a.Bounds().Offset(-4, 7)), PixelsOf(a, a.Bounds()));
    EXPECT_TRUE(moved.Intersects({1, 8, 2, 11}));
    EXPECT_FALSE(moved.Intersects({0, 7, 1, 8}));
}

TEST(Region, FromMaskAndAlphaPickTheMaskedPixels) {
    Surface mask(4, 3, Rgb(0, 0, 0));
    mask.Row(0)[1] = Rgb(255, 255, 255);
    mask.Row(0)[2] = Rgb(1, 0, 0);
    mask.Row(2)[3] = 0x00FFFFFFu;  // colour counts, alpha does not
    EXPECT_EQ(Region::FromMask(mask, Rgb(0, 0, 0)), FromRects({{1, 0, 3, 1}, {3, 2, 4, 3}}));

    Surface alpha(3, 2, 0);
    alpha.Row(1)[0] = 0x80000000u;
    alpha.Row(1)[2] = 0x01000000u;
    EXPECT_EQ(Region::FromAlpha(alpha), FromRects({{0, 1, 1, 2}, {2, 1, 3, 2}}));
    EXPECT_EQ(Region::FromAlpha(alpha, 0x80), Region(Rect{0, 1, 1, 2}));
}

}  // namespace
}  // namespace plat
