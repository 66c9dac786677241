#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gfx/print.h"

#include "platform/gfx/blend_rows.h"
#include "platform/gfx/pixel_ops.h"

namespace plat {
namespace {

constexpr Pixel kBack = 0xFF102030u;

// A source whose every pixel names its position: 0xFF00yyxx.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Row(y)[x] = 0xFF000000u | Pixel(y << 8) | Pixel(x);
    return s;
}

// Bounding box and count of pixels that differ from kBack.
struct Touched {
    Rect box;
    int count = 0;
};
Touched TouchedPixels(const Surface& s) {
    Touched t;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != kBack) {
                t.box = t.box.Union(Rect{x, y, x + 1, y + 1});
                ++t.count;
            }
    return t;
}

TEST(Canvas, FillRectClipsToSurfaceClipAndOrigin) {
    struct Case {
        Point origin;
        Rect clip;      // logical, after the origin is set
        Rect fill;      // logical
        Rect expected;  // surface coordinates
    };
    const Case cases[] = {
        {{0, 0}, {0, 0, 10, 8}, {-3, -2, 4, 3}, {0, 0, 4, 3}},     // past left and top
        {{0, 0}, {0, 0, 10, 8}, {7, 5, 15, 20}, {7, 5, 10, 8}},    // past right and bottom
        {{3, 2}, {0, 0, 10, 8}, {-1, -1, 2, 2}, {3, 2, 5, 4}},     // origin shifts fill and clip
        {{3, 2}, {1, 1, 4, 3}, {-5, -5, 50, 50}, {4, 3, 7, 5}},    // clip shifts with the origin
        {{-4, -4}, {0, 0, 100, 100}, {0, 0, 6, 6}, {0, 0, 2, 2}},  // negative origin
        {{0, 0}, {2, 2, 5, 5}, {5, 2, 9, 9}, {}},                  // wholly outside the clip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill.left << "," << c.fill.top);
        Surface s(10, 8, kBack);
        Canvas canvas(s);
        canvas.SetOrigin(c.origin);
        canvas.IntersectClip(c.clip);
        canvas.FillRect(c.fill, Rgb(1, 2, 3));
        const Touched t = TouchedPixels(s);
        EXPECT_EQ(t.box, c.expected);
        EXPECT_EQ(t.count, c.expected.Width() * c.expected.Height());
    }
}

TEST(Canvas, BitBltCopiesOnlyWhatBothSurfacesHold) {
    struct Case {
        int x, y, w, h, sx, sy;
    };
    const Case cases[] = {
        {1, 1, 3, 2, 0, 0},    // inside
        {-2, 0, 4, 3, 0, 0},   // destination past the left edge
        {5, 4, 4, 4, 0, 0},    // destination past the right and bottom edges
        {0, -1, 3, 3, 1, 0},   // past the top
        {1, 1, 4, 4, -2, -1},  // source starts before its left and top edges
        {0, 0, 8, 6, 3, 2},    // source runs past its right and bottom edges
        {0, 0, 0, 3, 0, 0},    // empty
    };
    const Surface src = Numbered(5, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " from " << c.sx << "," << c.sy);
        Surface dst(7, 6, kBack);
        Canvas canvas(dst);
        canvas.BitBlt(c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x) {
                const int sx = c.sx + x - c.x, sy = c.sy + y - c.y;
                const bool inDest = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                const bool inSrc = sx >= 0 && sx < src.Width() && sy >= 0 && sy < src.Height();
                EXPECT_EQ(dst.At(x, y), inDest && inSrc ? src.At(sx, sy) : kBack) << x << "," << y;
            }
    }
}

TEST(Canvas, CopyWithinOneSurfaceReadsBeforeWriting) {
    // Scrolling a surface down and right by one onto itself.
    const Surface original = Numbered(5, 4);
    for (const bool blend : {false, true}) {
        Surface s = original;
        Canvas canvas(s);
        if (blend)
            EXPECT_TRUE(canvas.AlphaBlend({1, 1, 5, 4}, s, {0, 0, 4, 3}, 255, true));
        else
            canvas.BitBlt(1, 1, 4, 3, s, 0, 0);
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 5; ++x) EXPECT_EQ(s.At(x, y), original.At(x - 1, y - 1)) << x << "," << y;
        EXPECT_EQ(s.At(0, 3), original.At(0, 3));
    }
}

TEST(Canvas, StretchBltSamplesNearestAndReportsRows) {
    const Surface src = Numbered(4, 2);
    auto px = [&](int x, int y) { return src.At(x, y); };

    Surface dst(8, 4, kBack);
    Canvas canvas(dst);
    // Enlarging by one column repeats one column inside; rows double.
    EXPECT_EQ(canvas.StretchBlt({0, 0, 5, 4}, src, {0, 0, 4, 2}), 4);
    const Pixel row0[] = {px(0, 0), px(1, 0), px(2, 0), px(2, 0), px(3, 0)};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(dst.At(x, 0), row0[x]) << x;
        EXPECT_EQ(dst.At(x, 1), row0[x]) << x;
        EXPECT_EQ(dst.At(x, 2), src.At(row0[x] & 0xFF, 1)) << x;
    }
    EXPECT_EQ(dst.At(5, 0), kBack);

    // Halving picks the second of each pair.
    Surface half(2, 1, kBack);
    Canvas h(half);
    EXPECT_EQ(h.StretchBlt({0, 0, 2, 1}, src, {0, 0, 4, 2}), 1);
    EXPECT_EQ(half.At(0, 0), px(1, 1));
    EXPECT_EQ(half.At(1, 0), px(3, 1));

    // A source rectangle partly outside the image: only columns that sample
    // inside it change. Source x -2..1 over 8 columns: each source column twice.
    Surface part(8, 1, kBack);
    Canvas p(part);
    EXPECT_EQ(p.StretchBlt({0, 0, 8, 1}, src, {-2, 0, 2, 1}), 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(part.At(x, 0), kBack) << x;
    EXPECT_EQ(part.At(4, 0), px(0, 0));
    EXPECT_EQ(part.At(7, 0), px(1, 0));

    // Nothing of the source inside, or an empty size: no rows.
    EXPECT_EQ(p.StretchBlt({0, 0, 8, 1}, src, {4, 0, 6, 2}), 0);
    EXPECT_EQ(p.StretchBlt({0, 0, 0, 1}, src, {0, 0, 2, 2}), 0);
    EXPECT_EQ(p.StretchBlt({0, 0, 4, 1}, src, {0, 0, 2, -1}), 0);
}

TEST(Canvas, BlendsClipExactlyAsCopiesDo) {
    // An opaque source blended at full strength must touch exactly the pixels
    // a copy touches, at every edge of the surface, stretched or not.
    Surface src = Numbered(6, 5);
    struct Case {
        Rect dest;
        Rect source;
    };
    const Case cases[] = {
        {{-3, -2, 3, 3}, {0, 0, 6, 5}},  // past the left and top
        {{5, 4, 11, 9}, {0, 0, 6, 5}},   // past the right and bottom
        {{-4, 1, 10, 6}, {0, 0, 6, 5}},  // stretched wider than the surface
        {{2, -3, 5, 9}, {1, 1, 4, 4}},   // stretched taller, from the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dest.left << "," << c.dest.top);
        Surface copied(8, 7, kBack), blended(8, 7, kBack), mixed(8, 7, kBack);
        Canvas(copied).StretchBlt(c.dest, src, c.source);
        EXPECT_TRUE(Canvas(blended).AlphaBlend(c.dest, src, c.source, 255, true));
        EXPECT_TRUE(Canvas(mixed).AlphaBlend(c.dest, src, c.source, 255, false));
        for (int y = 0; y < copied.Height(); ++y)
            for (int x = 0; x < copied.Width(); ++x) {
                EXPECT_EQ(blended.At(x, y), copied.At(x, y)) << x << "," << y;
                EXPECT_EQ(mixed.At(x, y), copied.At(x, y)) << x << "," << y;
            }
    }
    // A stretch whose source runs past the image's right and bottom edges.
    Surface dst(8, 4, kBack);
    Canvas canvas(dst);
    EXPECT_EQ(canvas.StretchBlt({0, 0, 8, 4}, src, {4, 3, 8, 7}), 2);
    EXPECT_EQ(TouchedPixels(dst).box, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(dst.At(3, 1), src.At(5, 4));
}

TEST(Canvas, AlphaBlendWorkedValues) {
    struct Case {
        const char* name;
        Pixel dst, src;
        std::uint8_t alpha;
        bool perPixel;
        Pixel expected;
    };
    const Case cases[] = {
        // Premultiplied half-transparent source over white: s + d*(255-128)/255.
        {"per-pixel", 0xFFFFFFFFu, 0x80402010u, 255, true, 0xFFBF9F8Fu},
        // The constant scales the source first: alpha 128*128/255 = 64, colours 32,16,8.
        {"per-pixel scaled", 0xFFFFFFFFu, 0x80402010u, 128, true, 0xFFDFCFC7u},
        {"per-pixel opaque", 0xFF000000u, 0xFF0A0B0Cu, 255, true, 0xFF0A0B0Cu},
        {"per-pixel transparent", 0xFF123456u, 0x00000000u, 255, true, 0xFF123456u},
        // Constant alpha: a straight mix of both colours.
        {"constant", 0xFF000000u, 0xFFFF8000u, 51, false, 0xFF331A00u},
        {"constant full", 0xFF000000u, 0xFF445566u, 255, false, 0xFF445566u},
        {"constant zero", 0xFF445566u, 0xFFFFFFFFu, 0, false, 0xFF445566u},
        {"per-pixel zero", 0xFF445566u, 0xFFFFFFFFu, 0, true, 0xFF445566u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface dst(1, 1, c.dst);
        const Surface src(1, 1, c.src);
        Canvas canvas(dst);
        EXPECT_TRUE(canvas.AlphaBlend({0, 0, 1, 1}, src, {0, 0, 1, 1}, c.alpha, c.perPixel));
        EXPECT_EQ(dst.At(0, 0), c.expected) << std::hex << dst.At(0, 0);
    }
}

TEST(Canvas, AlphaBlendRefusesBadRectanglesAndDrawsNothing) {
    const Surface src(4, 3, 0xFFFFFFFFu);
    const Rect bad[][2] = {
        // {dest, source}
        {{0, 0, 4, 3}, {-1, 0, 3, 3}},  // source before the left edge
        {{0, 0, 4, 3}, {0, -1, 4, 2}},  // before the top
        {{0, 0, 4, 3}, {1, 0, 5, 3}},   // past the right
        {{0, 0, 4, 3}, {0, 1, 4, 4}},   // past the bottom
        {{0, 0, 4, 3}, {0, 0, 0, 3}},   // empty source
        {{0, 0, 4, 3}, {2, 0, 1, 3}},   // negative source width
        {{0, 0, 0, 3}, {0, 0, 4, 3}},   // empty destination
        {{0, 3, 4, 0}, {0, 0, 4, 3}},   // negative destination height
    };
    for (const auto& r : bad) {
        SCOPED_TRACE(testing::Message()
                     << r[1].left << "," << r[1].top << "," << r[1].right << "," << r[1].bottom);
        Surface dst(6, 5, kBack);
        Canvas canvas(dst);
        EXPECT_FALSE(canvas.AlphaBlend(r[0], src, r[1], 255, false));
        EXPECT_FALSE(canvas.AlphaBlend(r[0], src, r[1], 200, true));
        EXPECT_EQ(TouchedPixels(dst).count, 0);
    }
    // A destination partly off the surface is fine: it is clipped, not refused.
    Surface dst(6, 5, kBack);
    Canvas canvas(dst);
    EXPECT_TRUE(canvas.AlphaBlend({-2, 3, 2, 6}, src, {0, 0, 4, 3}, 255, true));
    EXPECT_EQ(TouchedPixels(dst).box, (Rect{0, 3, 2, 5}));
}

TEST(Canvas, AlphaBlendStretchesByNearestNeighbour) {
    // A 2x1 source of an opaque and a clear pixel, blended into 4x2.
    Surface src(2, 1, 0);
    src.Row(0)[0] = 0xFF00FF00u;
    Surface dst(4, 2, kBack);
    Canvas canvas(dst);
    ASSERT_TRUE(canvas.AlphaBlend({0, 0, 4, 2}, src, {0, 0, 2, 1}, 255, true));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.At(0, y), 0xFF00FF00u);
        EXPECT_EQ(dst.At(1, y), 0xFF00FF00u);
        EXPECT_EQ(dst.At(2, y), kBack);
        EXPECT_EQ(dst.At(3, y), kBack);
    }
}

TEST(Canvas, RegionMaskLimitsEveryOperation) {
    // A dialog-like shape: the face with a one-pixel shadow band right and below.
    const Region shape =
        Region(Rect{0, 0, 6, 4}).Union(Region(Rect{6, 1, 7, 5})).Union(Region(Rect{1, 4, 7, 5}));
    const Surface src(12, 12, 0xFFFFFFFFu);
    for (int op = 0; op < 4; ++op) {
        SCOPED_TRACE(op);
        Surface dst(10, 8, kBack);
        Canvas canvas(dst);
        canvas.SetOrigin({2, 1});
        canvas.IntersectClip(shape);
        const Rect all{-2, -1, 8, 7};
        if (op == 0) canvas.FillRect(all, 0xFFFFFFFFu);
        if (op == 1) canvas.BitBlt(all.left, all.top, all.Width(), all.Height(), src, 0, 0);
        if (op == 2) canvas.StretchBlt(all, src, {0, 0, 4, 4});
        if (op == 3) canvas.AlphaBlend(all, src, {0, 0, 8, 8}, 255, true);
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x)
                EXPECT_EQ(dst.At(x, y), shape.Contains({x - 2, y - 1}) ? 0xFFFFFFFFu : kBack)
                    << x << "," << y;
        EXPECT_FALSE(canvas.IsVisible({6, 0}));
        EXPECT_TRUE(canvas.IsVisible({6, 1}));
    }
}

TEST(Canvas, SaveAndRestoreBracketOriginClipAndTextState) {
    Surface s(10, 10, kBack);
    Canvas canvas(s);
    canvas.SetTextColor(Rgb(1, 1, 1));
    {
        CanvasSave save(canvas);
        canvas.OffsetOrigin(4, 4);
        canvas.IntersectClip(Rect{0, 0, 2, 2});
        canvas.IntersectClip(Region(Rect{1, 0, 5, 5}));
        canvas.SetTextColor(Rgb(9, 9, 9));
        EXPECT_EQ(canvas.ClipBox(), (Rect{1, 0, 2, 2}));
        canvas.FillRect({-10, -10, 10, 10}, 0xFFFFFFFFu);
        EXPECT_EQ(TouchedPixels(s).box, (Rect{5, 4, 6, 6}));
    }
    EXPECT_EQ(canvas.Origin(), (Point{0, 0}));
    EXPECT_EQ(canvas.ClipBox(), s.Bounds());
    EXPECT_EQ(canvas.TextColor(), Rgb(1, 1, 1));
    EXPECT_EQ(canvas.SaveDepth(), 0u);
    canvas.Restore();  // unbalanced: ignored
    EXPECT_EQ(canvas.ClipBox(), s.Bounds());
}

TEST(Canvas, FocusRectInvertsAlternatePixelsAndUndoesItself) {
    Surface s(9, 7, kBack);
    Canvas canvas(s);
    const Rect r{1, 1, 8, 6};
    canvas.DrawFocusRect(r);
    const Pixel inverted = kBack ^ 0x00FFFFFFu;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const bool border =
                r.Contains({x, y}) && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
            const bool dotted = border && (x + y) % 2 == 0;
            EXPECT_EQ(s.At(x, y), dotted ? inverted : kBack) << x << "," << y;
        }
    canvas.DrawFocusRect(r);
    EXPECT_EQ(TouchedPixels(s).count, 0);
    // Thin rectangles too: every pixel is touched at most once.
    for (const Rect thin : {Rect{0, 0, 1, 1}, Rect{0, 0, 9, 1}, Rect{2, 0, 3, 7}, Rect{0, 0, 2, 2}}) {
        canvas.DrawFocusRect(thin);
        canvas.DrawFocusRect(thin);
        EXPECT_EQ(TouchedPixels(s).count, 0);
    }
}

TEST(PixelOps, BlendArithmeticStaysInRange) {
    // Every source alpha and destination value: premultiplied over never
    // overflows a channel into its neighbour, and lerp ends at its inputs.
    for (std::uint32_t a = 0; a < 256; a += 15)
        for (std::uint32_t d = 0; d < 256; d += 17) {
            const Pixel s = (a << 24) | (a << 16) | (a / 2 << 8) | 0;
            const Pixel dp = 0xFF000000u | (d << 16) | (d << 8) | d;
            const Pixel o = pixel::Over(dp, s);
            EXPECT_EQ(o >> 24, 255u);
            EXPECT_NEAR(int((o >> 16) & 0xFF), int(a + d * (255 - a) / 255.0 + 0.5), 1);
            EXPECT_NEAR(int(o & 0xFF), int(d * (255 - a) / 255.0 + 0.5), 1);
        }
    EXPECT_EQ(pixel::Lerp(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
    EXPECT_EQ(pixel::Lerp(0xFF000000u, 0xFFFFFFFFu, 255), 0xFFFFFFFFu);
    // A source that is not properly premultiplied saturates instead of wrapping.
    EXPECT_EQ(pixel::Over(0xFFFFFFFFu, 0x10FF0000u), 0xFFFFEFEFu);
}

TEST(PixelOps, RowKernelsMatchThePixelArithmetic) {
    // Rows long enough for the vector path and its scalar tail, with clear,
    // opaque and partial pixels mixed within every group of four.
    std::vector<Pixel> src, dst;
    for (std::uint32_t i = 0; i < 23; ++i) {
        const std::uint32_t a = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : (i * 41) & 255;
        src.push_back((a << 24) | ((a * i / 23) << 16) | ((a / 3) << 8) | (a * (22 - i) / 23));
        dst.push_back(0xFF000000u | (i * 11 << 16) | (255 - i * 7) << 8 | (i * 5));
    }
    std::vector<Pixel> allOpaque(8, 0xFF102030u);
    for (const unsigned f : {255u, 200u, 37u, 1u}) {
        SCOPED_TRACE(f);
        std::vector<Pixel> over = dst, lerp = dst;
        rows::Over(over.data(), src.data(), int(src.size()), f);
        rows::Lerp(lerp.data(), src.data(), int(src.size()), f);
        for (std::size_t i = 0; i < src.size(); ++i) {
            EXPECT_EQ(over[i], pixel::OverScaled(dst[i], src[i], f)) << i;
            EXPECT_EQ(lerp[i], pixel::Lerp(dst[i], src[i], f)) << i;
        }
        std::vector<Pixel> opaque(8, 0xFFFFFFFFu);
        rows::Over(opaque.data(), allOpaque.data(), 8, f);
        EXPECT_EQ(opaque[5], pixel::OverScaled(0xFFFFFFFFu, 0xFF102030u, f));
    }
}

}  // namespace
}  // namespace plat
