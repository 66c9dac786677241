/*
 * Checks that BGR and BGRA byte rows reach a surface with channels in the right order, row padding
 * skipped and the surface resized to fit.
 */
#include "platform/gfx/pixel_convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace plat {
namespace {

TEST(PixelConvert, BgrAndBgraRowsBecomeSurfacePixels) {
    // Two pixels a row, rows padded to 8 bytes as decoded images pad them.
    const std::vector<std::uint8_t> bgr{1, 2, 3, 4,  5,  6,  0xEE, 0xEE,  //
                                        7, 8, 9, 10, 11, 12, 0xEE, 0xEE};
    Surface s;
    CopyBgrToSurface(bgr.data(), 2, 2, 8, s);
    ASSERT_EQ(s.Width(), 2);
    ASSERT_EQ(s.Height(), 2);
    EXPECT_EQ(s.At(0, 0), Rgb(3, 2, 1));
    EXPECT_EQ(s.At(1, 0), Rgb(6, 5, 4));
    // Starts at byte 1 * 8 + 1 * 3 = 11, so 10, 11, 12 are its blue, green and red.
    EXPECT_EQ(s.At(1, 1), Rgb(12, 11, 10));

    const std::vector<std::uint8_t> bgra{0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0};
    CopyBgraToSurface(bgra.data(), 2, 1, 8, s);
    ASSERT_EQ(s.Width(), 2);
    EXPECT_EQ(s.At(0, 0), 0x80402010u);
    EXPECT_EQ(s.At(1, 0), 0u);

    // A zero width must empty the surface, even though it still holds the previous image.
    CopyBgrToSurface(bgr.data(), 0, 2, 8, s);
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
}  // namespace plat
