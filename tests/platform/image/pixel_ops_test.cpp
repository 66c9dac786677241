/*
 * Checks the pixel buffer and the operations on it: compositing, blending, channel edits,
 * resampling and conversion to a 32-bit surface. Most tests build flat images, run one operation
 * on a rectangle and compare single pixels with values worked out by hand. Rectangles are left,
 * top, right, bottom with the last two exclusive. Channel arguments count from 1, and 0 selects
 * all channels, while At() indexes bytes from 0. Operations report bad arguments by returning
 * false and must leave the target as it was.
 */
#include "platform/image/pixel_ops.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace plat {
namespace {

// A w x h image of `channels` whose every pixel is `px`.
PixelImage Flat(int w, int h, std::vector<std::uint8_t> px, int align = 4) {
    PixelImage img;
    // The channel count comes from the length of px. EXPECT is used because the ASSERT macros
    // return without a value, which does not compile in a function that returns an image.
    EXPECT_TRUE(img.Allocate(w, h, int(px.size()), align));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (std::size_t c = 0; c < px.size(); ++c) img.At(x, y)[c] = px[c];
    return img;
}

// Copies as many bytes as the image has channels, so a comparison also fails when the channel
// count is wrong.
std::vector<std::uint8_t> PixelAt(const PixelImage& img, int x, int y) {
    return std::vector<std::uint8_t>(img.At(x, y), img.At(x, y) + img.Channels());
}

// The refused shapes are a zero width, a negative height, two channels, an alignment of 3 and a
// side one past the limit. Both accepted shapes reach a stride of 16 by different routes: 5 * 3 =
// 15 rounded to a multiple of 4, and 3 * 4 = 12 rounded to a multiple of 8.
TEST(PixelImage, AllocateRefusesBadShapesAndPadsRows) {
    PixelImage img;
    EXPECT_FALSE(img.Allocate(0, 5, 3, 4));
    EXPECT_FALSE(img.Allocate(5, -1, 3, 4));
    EXPECT_FALSE(img.Allocate(5, 5, 2, 4));
    EXPECT_FALSE(img.Allocate(5, 5, 3, 3));
    EXPECT_FALSE(img.Allocate(PixelImage::kMaxSide + 1, 1, 3, 4));
    EXPECT_TRUE(img.IsEmpty());
    ASSERT_TRUE(img.Allocate(5, 2, 3, 4));
    EXPECT_EQ(img.Stride(), 16);
    // Allocating again on an image already in use replaces its shape.
    ASSERT_TRUE(img.Allocate(3, 2, 4, 8));
    EXPECT_EQ(img.Stride(), 16);
    EXPECT_FALSE(img.SetRoi(0, {1, 0, 4, 2}));  // past the right edge
    EXPECT_FALSE(img.SetRoi(5, {0, 0, 1, 1}));  // no channel 5
    EXPECT_TRUE(img.SetRoi(4, {1, 0, 3, 2}));
    EXPECT_EQ(img.RoiRect(), (Rect{1, 0, 3, 2}));
}

// Goes through all 65536 byte pairs. Because 255 is odd, a * b / 255 never lands exactly on a
// half, so the way lround breaks ties cannot affect the expected value.
TEST(PixelOps, Mul255RoundsExactly) {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            ASSERT_EQ(Mul255(a, b), int(std::lround(a * b / 255.0))) << a << "*" << b;
}

// Each channel becomes source + target * (255 - alpha) / 255, with the product rounded before the
// sum. The source colour is not multiplied by alpha again, since it is already premultiplied. In
// the last row 100 * 127 / 255 = 49.8 rounds to 50, giving alpha 178.
TEST(PixelOps, CompositeOverTable) {
    struct Case {
        std::array<std::uint8_t, 4> src;  // premultiplied colour and alpha
        std::vector<std::uint8_t> dst;
        std::vector<std::uint8_t> want;
    };
    const Case cases[] = {
        {{100, 10, 5, 128}, {200, 200, 200}, {200, 110, 105}},            // 100 + 200*127/255 = 200
        {{0, 0, 0, 0}, {12, 34, 56}, {12, 34, 56}},                       // transparent source
        {{255, 255, 255, 255}, {1, 2, 3}, {255, 255, 255}},               // opaque source
        {{64, 64, 64, 128}, {200, 200, 200, 100}, {164, 164, 164, 178}},  // alpha = 128 + 100*127/255
    };
    for (const Case& c : cases) {
        // Source rows take 8 bytes and target rows 12, so an operation that stepped both images by
        // one stride would go wrong on the second row.
        PixelImage src = Flat(2, 2, {c.src.begin(), c.src.end()}, 8);
        PixelImage dst = Flat(3, 3, c.dst);
        ASSERT_TRUE(CompositeOver(src, {0, 0, 2, 2}, dst, {1, 1, 3, 3}));
        // (2, 2) is the last pixel of the target rectangle, which shows that the exclusive right
        // and bottom edges are reached.
        EXPECT_EQ(PixelAt(dst, 2, 2), c.want);
        EXPECT_EQ(PixelAt(dst, 0, 0), c.dst);  // outside the rectangle
    }
}

// The result is 100 + 100 * alpha / 255, rounded: alpha 128 gives 150.2, stored as 150, and alpha
// 64 gives 125.1, stored as 125.
TEST(PixelOps, BlendConstantTable) {
    struct Case {
        int alpha;
        std::uint8_t want;
    };
    // 200 over 100: the constant mixes linearly.
    for (const Case& c : {Case{255, 200}, Case{0, 100}, Case{128, 150}, Case{64, 125}}) {
        PixelImage src = Flat(1, 1, {200, 200, 200});
        PixelImage dst = Flat(1, 1, {100, 100, 100});
        ASSERT_TRUE(BlendConstant(src, {0, 0, 1, 1}, dst, {0, 0, 1, 1}, c.alpha));
        EXPECT_EQ(dst.At(0, 0)[1], c.want) << c.alpha;
    }
}

TEST(PixelOps, MismatchedOrOutsideInputFailsAndChangesNothing) {
    // The source holds 9 and the target 7, so a write that slips through before a refusal shows up
    // in the loop at the end.
    PixelImage rgba = Flat(2, 2, {9, 9, 9, 9}, 8);
    PixelImage bgr = Flat(2, 2, {7, 7, 7});
    PixelImage empty;
    const Rect all{0, 0, 2, 2};
    EXPECT_FALSE(CompositeOver(rgba, all, bgr, {0, 0, 1, 2}));  // sizes differ
    EXPECT_FALSE(CompositeOver(rgba, all, bgr, {1, 1, 3, 3}));  // past the target
    EXPECT_FALSE(CompositeOver(bgr, all, bgr, all));            // source without alpha
    EXPECT_FALSE(CompositeOver(rgba, all, empty, all));
    EXPECT_FALSE(BlendConstant(rgba, all, bgr, all, 100));  // channel counts differ
    // The constant alpha must fit 0 to 255.
    EXPECT_FALSE(BlendConstant(bgr, all, bgr, all, 300));
    EXPECT_FALSE(CopyBlock(rgba, {0, 0, 3, 1}, 1, bgr, {0, 0}, 1));
    EXPECT_FALSE(CopyBlock(rgba, all, 0, bgr, {0, 0}, 0));  // all channels, 4 into 3
    EXPECT_FALSE(CopyBlock(rgba, all, 5, bgr, {0, 0}, 1));
    EXPECT_FALSE(FillChannel(bgr, {0, 0, 3, 3}, 1, 0));
    EXPECT_FALSE(PremultiplyAlpha(bgr));
    EXPECT_FALSE(Resample(empty, all, 4, 4, kLinear, bgr));
    // Here bgr is both source and output, so the size and mode must be checked before the output
    // is reallocated. Mode 7 in the next call is no known filter.
    EXPECT_FALSE(Resample(bgr, all, 0, 4, kLinear, bgr));
    EXPECT_FALSE(Resample(bgr, all, 4, 4, 7, bgr));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(PixelAt(bgr, x, y), (std::vector<std::uint8_t>{7, 7, 7}));
}

// The steps build on each other, so their order matters: channel 4 goes from 200 to 77 by the
// copy, to 255 - 77 = 178 by the inversion and to 89 by the scaling, and the premultiplication
// then uses that 89.
TEST(PixelOps, ChannelOperations) {
    PixelImage img = Flat(2, 1, {10, 20, 30, 200}, 8);
    PixelImage grey = Flat(2, 1, {77, 77, 77});
    ASSERT_TRUE(CopyBlock(grey, {0, 0, 2, 1}, 1, img, {0, 0}, 4));
    EXPECT_EQ(PixelAt(img, 1, 0), (std::vector<std::uint8_t>{10, 20, 30, 77}));
    ASSERT_TRUE(InvertChannel(img, img.Bounds(), 4));
    EXPECT_EQ(PixelAt(img, 0, 0), (std::vector<std::uint8_t>{10, 20, 30, 178}));
    ASSERT_TRUE(ScaleChannel(img, img.Bounds(), 4, 128));
    EXPECT_EQ(img.At(0, 0)[3], 89);  // 178 * 128 / 255 = 89.3
    ASSERT_TRUE(PremultiplyAlpha(img));
    // With alpha 89 the colours become 10 * 89 / 255 = 3.5, 20 * 89 / 255 = 6.98 and 30 * 89 / 255
    // = 10.5, each just below or near the next step, and round to 3, 7 and 10. Alpha itself is
    // kept.
    EXPECT_EQ(PixelAt(img, 0, 0), (std::vector<std::uint8_t>{3, 7, 10, 89}));
    ASSERT_TRUE(FillChannel(img, {1, 0, 2, 1}, 0, 5));
    EXPECT_EQ(PixelAt(img, 1, 0), (std::vector<std::uint8_t>{5, 5, 5, 5}));
    EXPECT_EQ(PixelAt(img, 0, 0), (std::vector<std::uint8_t>{3, 7, 10, 89}));
}

TEST(PixelOps, ResampleKeepsFlatImagesFlatInEveryDirection) {
    // From a 6x5 source these shrink both sides, enlarge both, mix the two either way, keep the
    // size and reduce to one pixel. Filter weights that do not add up to one would shift the flat
    // colour.
    const std::pair<int, int> sizes[] = {{3, 2}, {13, 9}, {12, 3}, {3, 14}, {6, 5}, {1, 1}};
    // Relies on the mode constants being consecutive, from kNearest to kSuperSample.
    for (int mode = kNearest; mode <= kSuperSample; ++mode) {
        for (auto [w, h] : sizes) {
            PixelImage src = Flat(6, 5, {40, 150, 250});
            PixelImage out;
            ASSERT_TRUE(Resample(src, src.Bounds(), w, h, mode, out)) << mode;
            ASSERT_EQ(out.Width(), w);
            ASSERT_EQ(out.Height(), h);
            EXPECT_EQ(out.RowAlign(), 4);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(PixelAt(out, x, y), (std::vector<std::uint8_t>{40, 150, 250}))
                        << mode << " " << w << "x" << h;
        }
    }
}

TEST(PixelOps, ResampleExactCases) {
    // 2x2 checker of 0 and 200 in one channel of a 4-channel image.
    PixelImage src;
    ASSERT_TRUE(src.Allocate(2, 2, 4, 8));
    // Only two pixels are written; the zeros expected from the other two depend on Allocate
    // clearing the buffer.
    src.At(0, 0)[0] = 200;
    src.At(1, 1)[0] = 200;
    PixelImage out;
    // Nearest doubling repeats each pixel in a 2x2 block.
    ASSERT_TRUE(Resample(src, src.Bounds(), 4, 4, kNearest, out));
    EXPECT_EQ(out.At(1, 1)[0], 200);
    EXPECT_EQ(out.At(2, 1)[0], 0);
    EXPECT_EQ(out.At(3, 3)[0], 200);
    // Super-sampling to one pixel averages the area.
    ASSERT_TRUE(Resample(src, src.Bounds(), 1, 1, kSuperSample, out));
    // The mean of 200, 0, 0 and 200.
    EXPECT_EQ(out.At(0, 0)[0], 100);
    // Same size is an exact copy in every mode; a sub-rectangle reads only itself.
    for (int mode = kNearest; mode <= kSuperSample; ++mode) {
        ASSERT_TRUE(Resample(src, src.Bounds(), 2, 2, mode, out));
        EXPECT_EQ(out.At(0, 0)[0], 200);
        EXPECT_EQ(out.At(1, 0)[0], 0);
        // The rectangle holds the single pixel of value 200. A filter that reached past its edge
        // would mix in a neighbouring 0 and lower the result.
        ASSERT_TRUE(Resample(src, {1, 1, 2, 2}, 3, 2, mode, out));
        EXPECT_EQ(out.At(2, 1)[0], 200);
    }
}

// Surface pixels are 0xAARRGGBB. Bytes 1, 2, 3 read as blue, green, red give 0xFF030201, and
// three-channel input gets full alpha. A fourth byte is alpha in either order, and an empty image
// gives an empty surface.
TEST(PixelOps, ToSurfaceReadsEachLayout) {
    PixelImage three = Flat(1, 1, {1, 2, 3});
    EXPECT_EQ(ToSurface(three, ChannelOrder::Bgr).At(0, 0), 0xFF030201u);
    EXPECT_EQ(ToSurface(three, ChannelOrder::Rgb).At(0, 0), 0xFF010203u);
    PixelImage four = Flat(1, 1, {1, 2, 3, 4}, 8);
    EXPECT_EQ(ToSurface(four, ChannelOrder::Rgb).At(0, 0), 0x04010203u);
    EXPECT_EQ(ToSurface(four, ChannelOrder::Bgr).At(0, 0), 0x04030201u);
    EXPECT_TRUE(ToSurface(PixelImage(), ChannelOrder::Bgr).IsEmpty());
}

}  // namespace
}  // namespace plat
