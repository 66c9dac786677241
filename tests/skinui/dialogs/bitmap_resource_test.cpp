/*
 * Builds small 24-bit bitmaps in memory and checks that they load by resource number with their
 * rows the right way up, and that an absent number or damaged bytes are refused, leaving the
 * surface empty.
 */
#include "skinui/bitmap_resource.h"

#include <gtest/gtest.h>

#include "tests/skinui/dialogs/test_module.h"

namespace {

TEST(BitmapResource, DecodesBottomUpRowsAndRefusesDamage) {
    plat::ResourceModule m;
    m.Add("bitmap", plat::ResourceIdName(2001), testmod::Bitmap24(5, 3, {10, 20, 30}, {200, 0, 0}));
    plat::Surface s;
    ASSERT_TRUE(LoadBitmapResource(2001, &m, s));
    EXPECT_EQ(s.Width(), 5);
    EXPECT_EQ(s.Height(), 3);
    EXPECT_EQ(s.At(0, 0), plat::Rgb(200, 0, 0));
    EXPECT_EQ(s.At(4, 2), plat::Rgb(10, 20, 30));
    EXPECT_FALSE(LoadBitmapResource(2002, &m, s));

    std::vector<std::uint8_t> good = testmod::Bitmap24(5, 3, {1, 2, 3}, {1, 2, 3});
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 4);
    std::vector<std::uint8_t> eightBit = good;
    // Byte 28 of a BMP file is the low byte of its bits per pixel, 24 until now.
    eightBit[28] = 8;
    std::vector<std::uint8_t> notBmp = good;
    notBmp[0] = 'X';
    for (const auto& bad : {truncated, eightBit, notBmp}) {
        plat::Surface out;
        EXPECT_FALSE(DecodeBitmap(bad, out));
        EXPECT_TRUE(out.IsEmpty());
    }
}

}  // namespace
