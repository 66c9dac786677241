/*
 * Tests CSkinImage from loading to drawing, using small JPEG resources made in memory. Decoded and
 * solid images hold three bytes per pixel, blue first; images composed with a mask hold four, red
 * first and premultiplied by alpha, and many expected values follow from that difference. Px reads
 * the raw bytes and Near compares them with some slack. Some operations leave a region of interest
 * on an image, which later calls such as Invert obey.
 */
#include "skinui/skin_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "tests/platform/image/test_jpeg.h"

namespace {

using plat::Rect;

// Resources the tests load from: flat colours and grey masks, plus a gradient
// sheet whose every pixel differs.
class SkinImageTest : public ::testing::Test {
protected:
    // Most pictures are 6 by 4, so colours and masks can be paired freely; the 3 by 2 mask serves
    // both as a size mismatch and as the shape of a cut.
    void SetUp() override {
        Put("WHITE", testjpeg::Solid(6, 4, 255, 255, 255));
        Put("REDDISH", testjpeg::Solid(6, 4, 10, 20, 200));  // blue 10, green 20, red 200
        Put("MASK0", testjpeg::Grey(6, 4, 0));
        Put("MASK128", testjpeg::Grey(6, 4, 128));
        Put("MASK255", testjpeg::Grey(6, 4, 255));
        Put("GREY200", testjpeg::Grey(6, 4, 200));
        Put("SMALLMASK", testjpeg::Grey(3, 2, 255));
        Put("SHEET", testjpeg::Encode(16, 8, 3, [](int x, int y, std::uint8_t* p) {
                // The largest values are 15 * 15 = 225 and 7 * 30 = 210, so nothing wraps within a
                // byte.
                p[0] = std::uint8_t(x * 15);
                p[1] = std::uint8_t(y * 30);
                p[2] = std::uint8_t(255 - x * 15);
            }));
        auto broken = testjpeg::Solid(6, 4, 1, 2, 3);
        // Keeps the first half of the data, so the resource is found but its picture cannot be
        // decoded in full.
        broken.resize(broken.size() / 2);
        Put("BROKEN", broken);
    }
    // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
    void Put(const char* name, std::vector<std::uint8_t> bytes) {
        ASSERT_TRUE(m_module.Add("jpeg", name, std::move(bytes)));
    }

    // Gives the bytes in the order they are stored. A fourth value of -1 means the image has no
    // alpha channel, so expecting -1 also checks the channel count.
    static std::array<int, 4> Px(const CSkinImage& img, int x, int y) {
        const std::uint8_t* p = img.Pixels().At(x, y);
        return {p[0], p[1], p[2], img.Pixels().Channels() == 4 ? p[3] : -1};
    }
    // The slack is for lossy JPEG coding and for rounding when colour is multiplied by alpha.
    static bool Near(const std::array<int, 4>& got, const std::array<int, 4>& want, int tolerance = 2) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(got[i] - want[i]) > tolerance) return false;
        return true;
    }
    static std::string Show(const std::array<int, 4>& p) {
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
               std::to_string(p[3]);
    }

    plat::ResourceModule m_module;
};

TEST_F(SkinImageTest, ComposedImagesFromColourAndMask) {
    struct Case {
        const char* colour;
        const char* mask;
        int alpha;
        std::array<int, 4> want;  // bytes red, green, blue, alpha; colour premultiplied
    };
    // REDDISH under mask 128 gives red 200 * 128 / 255 = 100, green 10 and blue 5. The constant
    // alpha scales in the same way: mask 255 at 128 gives 128 throughout.
    const Case cases[] = {
        {"WHITE", "MASK255", 255, {255, 255, 255, 255}}, {"WHITE", "MASK0", 255, {0, 0, 0, 0}},
        {"WHITE", "MASK255", 128, {128, 128, 128, 128}}, {"REDDISH", "MASK128", 255, {100, 10, 5, 128}},
        {"reddish", "mask255", 255, {200, 20, 10, 255}},  // names in any case
    };
    for (const Case& c : cases) {
        CSkinImage img;
        ASSERT_TRUE(img.LoadWithMask(c.colour, c.mask, c.alpha, &m_module)) << c.colour;
        EXPECT_EQ(img.Pixels().Channels(), 4);
        // Rows of a composed image are padded to 8 bytes; plain decoded rows use 4.
        EXPECT_EQ(img.Pixels().Stride() % 8, 0);
        EXPECT_TRUE(Near(Px(img, 3, 2), c.want)) << c.colour << "/" << c.mask << " " << Show(Px(img, 3, 2));
    }
    CSkinImage img;
    EXPECT_FALSE(img.LoadWithMask("WHITE", "SMALLMASK", 255, &m_module));  // mask of another size
    // A refused load leaves the image without a picture, and the width then reads -1.
    EXPECT_EQ(img.GetWidth(), -1);
    EXPECT_FALSE(img.LoadWithMask("WHITE", "BROKEN", 255, &m_module));
}

TEST_F(SkinImageTest, ShadowsAreBlackWithAlphaFromTheGreyLevel) {
    struct Case {
        int alpha;
        bool invert;
        int wantAlpha;
    };
    // The alpha is the grey level, or 255 minus it when inverted, scaled by the constant: 200 *
    // 110 / 255 = 86 and (255 - 200) * 110 / 255 = 24.
    for (const Case& c :
         {Case{255, true, 55}, Case{255, false, 200}, Case{110, false, 86}, Case{110, true, 24}}) {
        CSkinImage img;
        ASSERT_TRUE(img.LoadShadow("GREY200", c.alpha, &m_module, c.invert));
        EXPECT_TRUE(Near(Px(img, 0, 0), {0, 0, 0, c.wantAlpha})) << Show(Px(img, 0, 0));
    }
}

TEST_F(SkinImageTest, CutFromASheetKeepsSheetPixelsAndMarksTheSheet) {
    CSkinImage sheet, mask, cut;
    ASSERT_TRUE(sheet.LoadJpegResource("SHEET", &m_module));
    ASSERT_TRUE(mask.LoadJpegResource("SMALLMASK", &m_module));
    // The mask sets the size of the cut; 5, 3 is the top-left corner taken from the sheet.
    ASSERT_TRUE(cut.CutWithMask(&sheet, &mask, 5, 3));
    EXPECT_EQ(cut.GetSize(), (plat::Size{3, 2}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto s = Px(sheet, 5 + x, 3 + y);  // blue, green, red
            const auto c = Px(cut, x, y);            // red, green, blue, alpha
            // The indices are crossed because the sheet stores blue first and the cut red first.
            EXPECT_TRUE(Near(c, {s[2], s[1], s[0], 255}, 1)) << Show(c) << " vs " << Show(s);
        }
    EXPECT_TRUE(sheet.Pixels().HasRoi());
    // The cut leaves its source rectangle behind on the sheet; right and bottom are exclusive, 5 +
    // 3 and 3 + 2.
    EXPECT_EQ(sheet.Pixels().RoiRect(), (Rect{5, 3, 8, 5}));
    // Columns 14 to 16 would be needed, but the sheet ends at 15.
    EXPECT_FALSE(cut.CutWithMask(&sheet, &mask, 14, 0));  // runs off the sheet
    EXPECT_FALSE(cut.CutWithMask(&sheet, &mask, -1, 0));
    // The earlier successful cut is gone: a failed one empties the image.
    EXPECT_TRUE(cut.IsEmpty());
}

TEST_F(SkinImageTest, DecodingAndMissingResources) {
    // Static, so the lambda below can use it without a capture.
    static std::string missing;
    CSkinImage::SetMissingResourceNotice([](const std::string& name) { missing = name; });
    CSkinImage img;
    EXPECT_FALSE(img.LoadJpegResource("NOWHERE", &m_module));
    EXPECT_EQ(missing, "NOWHERE");
    EXPECT_EQ(img.GetWidth(), -1);
    EXPECT_EQ(img.GetHeight(), -1);
    ASSERT_TRUE(img.LoadJpegResource("grey200", &m_module));
    const auto p = Px(img, 1, 1);
    // A grey JPEG is expanded to three equal channels.
    EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
    EXPECT_EQ(img.Pixels().Stride(), 20);  // 6 * 3 rounded up to 4
    missing.clear();
    EXPECT_FALSE(img.LoadJpegResource("BROKEN", &m_module));  // damaged: a failed load, not a missing one
    // The image held GREY200 until now, so a failed load drops the old picture.
    EXPECT_TRUE(img.IsEmpty());
    EXPECT_EQ(missing, "");
    // The notice is shared by the whole class and has to be taken away again, or later tests would
    // still call this lambda.
    CSkinImage::SetMissingResourceNotice(nullptr);
}

TEST_F(SkinImageTest, InvertAndMultiplyAlphaWorkOnTheChannelOfInterest) {
    CSkinImage img;
    ASSERT_TRUE(img.LoadWithMask("REDDISH", "MASK255", 255, &m_module));
    // Channels count from 1, so 4 is alpha; the remaining arguments are left, top, width and
    // height.
    ASSERT_TRUE(img.SetRoi(4, 0, 0, 3, 4));  // alpha of the left half
    ASSERT_TRUE(img.Invert());
    // Only alpha was turned from 255 to 0; the colour bytes, outside the chosen channel, stay.
    EXPECT_TRUE(Near(Px(img, 1, 1), {200, 20, 10, 0})) << Show(Px(img, 1, 1));
    EXPECT_TRUE(Near(Px(img, 4, 1), {200, 20, 10, 255})) << Show(Px(img, 4, 1));
    // Unlike Invert, this reaches pixels outside the region, resets the channel of interest to 0
    // and leaves the colour bytes unscaled.
    ASSERT_TRUE(img.MultiplyAlpha(128));
    EXPECT_TRUE(Near(Px(img, 4, 1), {200, 20, 10, 128})) << Show(Px(img, 4, 1));
    EXPECT_EQ(img.Pixels().RoiChannel(), 0);
    // Starting at 4 with a width of 3 would end at 7, and the image is 6 wide.
    EXPECT_FALSE(img.SetRoi(0, 4, 0, 3, 4));  // past the right edge
    CSkinImage solid;
    // The colour value has red in its low byte, so this is pure blue, stored as 255, 0, 0.
    ASSERT_TRUE(solid.CreateSolid(2, 2, 0x00FF0000));
    EXPECT_FALSE(solid.MultiplyAlpha(100));  // no alpha to scale
    ASSERT_TRUE(solid.Invert());             // no region: every channel
    EXPECT_EQ(Px(solid, 0, 0), (std::array<int, 4>{0, 255, 255, -1}));
}

TEST_F(SkinImageTest, SolidAndSwap) {
    CSkinImage solid;
    ASSERT_TRUE(solid.CreateSolid(3, 2, 0x000000FF));  // pure red
    EXPECT_EQ(Px(solid, 2, 1), (std::array<int, 4>{0, 0, 255, -1}));
    plat::Surface surface(4, 4, plat::Rgb(0, 0, 0));
    plat::Canvas dc(surface);
    // The return value is the number of rows drawn, here the image's height; an empty image gives
    // 0.
    EXPECT_EQ(solid.DrawAll(dc), 2);
    EXPECT_EQ(surface.At(2, 1), plat::Rgb(255, 0, 0));
    EXPECT_EQ(surface.At(3, 1), plat::Rgb(0, 0, 0));
    // The bytes change places, but the image keeps track of their order, which is why the surface
    // still shows red.
    ASSERT_TRUE(solid.SwapRedBlue());
    EXPECT_EQ(Px(solid, 0, 0), (std::array<int, 4>{255, 0, 0, -1}));
    EXPECT_EQ(solid.GetSurface().At(0, 0), plat::Rgb(255, 0, 0));  // still drawn red

    CSkinImage composed;
    ASSERT_TRUE(composed.LoadWithMask("REDDISH", "MASK255", 255, &m_module));
    ASSERT_TRUE(composed.SwapRedBlue());
    // A composed image starts out red first, so after the swap blue leads; alpha keeps its place.
    EXPECT_TRUE(Near(Px(composed, 0, 0), {10, 20, 200, 255})) << Show(Px(composed, 0, 0));
    EXPECT_FALSE(CSkinImage().SwapRedBlue());
}

TEST_F(SkinImageTest, CopyResizedInEveryDirection) {
    CSkinImage src, copy;
    ASSERT_TRUE(src.LoadWithMask("REDDISH", "MASK128", 255, &m_module));
    // A size of -1 keeps the source's own, and the result is then the same byte for byte.
    ASSERT_TRUE(copy.CopyResized(&src, -1, -1, 0));
    EXPECT_EQ(copy.Pixels().ByteSize(), src.Pixels().ByteSize());
    EXPECT_TRUE(std::equal(copy.Pixels().Data(), copy.Pixels().Data() + copy.Pixels().ByteSize(),
                           src.Pixels().Data()));
    // Covers shrinking, growing and one direction of each. The last size is the one left in the
    // copy when the refused requests are checked.
    const std::pair<int, int> sizes[] = {{3, 2}, {12, 8}, {12, 2}, {2, 9}, {6, 7}};
    for (int mode = 0; mode <= 3; ++mode)
        for (auto [w, h] : sizes) {
            ASSERT_TRUE(copy.CopyResized(&src, w, h, mode)) << w << "x" << h;
            EXPECT_EQ(copy.GetSize(), (plat::Size{w, h}));
            EXPECT_EQ(copy.Pixels().Channels(), 4);
            EXPECT_TRUE(Near(Px(copy, w - 1, h - 1), Px(src, 0, 0)));  // flat stays flat
        }
    // Refused requests leave the copy as it was.
    CSkinImage empty;
    EXPECT_FALSE(copy.CopyResized(&empty, 4, 4, 1));
    EXPECT_FALSE(copy.CopyResized(nullptr, 4, 4, 1));
    EXPECT_FALSE(copy.CopyResized(&src, 0, 4, 1));
    // The loop above shows that modes 0 to 3 are accepted; 9 is not.
    EXPECT_FALSE(copy.CopyResized(&src, 4, 4, 9));
    EXPECT_EQ(copy.GetSize(), (plat::Size{6, 7}));
    // Source and target are one object, so the old pixels must be read before they are replaced.
    ASSERT_TRUE(copy.CopyResized(&copy, 3, 3, 1));  // from itself
    EXPECT_EQ(copy.GetSize(), (plat::Size{3, 3}));
}

TEST_F(SkinImageTest, BlendIntoTable) {
    struct Case {
        const char* label;
        Rect rect;
        int alpha;
        bool fourChannel;
        std::array<int, 4> at, want;  // a target pixel and its expected bytes
    };
    // Target: solid blue, green, red = 100, 100, 100, 20 x 10. Source: white
    // under mask 128 (premultiplied 128 at alpha 128), or solid 200.
    const Case cases[] = {
        {"over", {2, 2, 8, 6}, 0, true, {3, 3}, {178, 178, 178, -1}},  // 128 + 100 * 127 / 255
        {"copy", {2, 2, 8, 6}, 255, false, {3, 3}, {200, 200, 200, -1}},
        {"mix", {2, 2, 8, 6}, 128, false, {3, 3}, {150, 150, 150, -1}},
        {"outside rect", {2, 2, 8, 6}, 255, false, {8, 3}, {100, 100, 100, -1}},
        {"spills right and bottom", {16, 7, 26, 13}, 255, false, {19, 9}, {200, 200, 200, -1}},
        {"entirely outside", {30, 30, 40, 40}, 255, false, {0, 0}, {100, 100, 100, -1}},
    };
    // With a four-channel source the image's own alpha decides, so "over" draws even with a
    // constant of 0. A plain source is mixed by the constant: (200 * 128 + 100 * 127) / 255 = 150.
    // Parts of the rectangle beyond the target are clipped, and a rectangle wholly outside still
    // counts as success.
    for (const Case& c : cases) {
        CSkinImage target, src;
        ASSERT_TRUE(target.CreateSolid(20, 10, 0x00646464));
        if (c.fourChannel)
            ASSERT_TRUE(src.LoadWithMask("WHITE", "MASK128", 255, &m_module));
        else
            ASSERT_TRUE(src.CreateSolid(6, 4, 0x00C8C8C8));
        (void)target.GetSurface();  // a stale cached surface would hide the change
        ASSERT_TRUE(src.BlendInto(&target, c.rect, c.alpha)) << c.label;
        EXPECT_TRUE(Near(Px(target, c.at[0], c.at[1]), c.want))
            << c.label << " " << Show(Px(target, c.at[0], c.at[1]));
        const auto px = Px(target, c.at[0], c.at[1]);
        // The drawn surface must agree with the changed bytes; the target stores blue first, so
        // the indices run backwards for Rgb.
        EXPECT_EQ(target.GetSurface().At(c.at[0], c.at[1]),
                  plat::Rgb(std::uint8_t(px[2]), std::uint8_t(px[1]), std::uint8_t(px[0])))
            << c.label;
    }
    CSkinImage target, empty;
    ASSERT_TRUE(target.CreateSolid(4, 4, 0));
    EXPECT_FALSE(empty.BlendInto(&target, {0, 0, 2, 2}, 255));
    EXPECT_FALSE(target.BlendInto(&empty, {0, 0, 2, 2}, 255));
    EXPECT_FALSE(target.BlendInto(nullptr, {0, 0, 2, 2}, 255));
}

TEST_F(SkinImageTest, BlendIntoAtNegativeLeftDropsTheFirstColumns) {
    CSkinImage sheet, target;
    ASSERT_TRUE(sheet.LoadJpegResource("SHEET", &m_module));
    ASSERT_TRUE(target.CreateSolid(8, 8, 0));
    // The rectangle is 16 wide like the sheet. Its first ten columns fall left of the target, so
    // target column 0 shows sheet column 10, and the picture is not squeezed into the visible
    // part.
    ASSERT_TRUE(sheet.BlendInto(&target, {-10, 0, 6, 8}, 255));  // same size: no resampling
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Px(target, x, 2), Px(sheet, x + 10, 2)) << x;
    EXPECT_EQ(Px(target, 6, 2), (std::array<int, 4>{0, 0, 0, -1}));
    // The target is left with the clipped rectangle as its region, not with the one passed in.
    EXPECT_EQ(target.Pixels().RoiRect(), (Rect{0, 0, 6, 8}));
}

TEST_F(SkinImageTest, AlphaDrawOntoACanvas) {
    CSkinImage img;
    ASSERT_TRUE(img.LoadWithMask("WHITE", "MASK128", 255, &m_module));  // premultiplied 128 at alpha 128
    struct Case {
        const char* label;
        Rect dest, src;
        int alpha;
        bool old;
        plat::Point at;
        int want;  // grey level at `at`, background 200
    };
    // An opaque constant gives 128 + 200 * 127 / 255 = 228. A source rectangle reaching past the
    // image draws nothing, yet the call reports success. The old-system switch leaves out only the
    // last column: x = 5 keeps the background while x = 4 is drawn.
    const Case cases[] = {
        {"per pixel and constant", {0, 0, 6, 4}, {0, 0, 6, 4}, 128, false, {2, 2}, 214},  // 64.3 + 200 * (1 -
                                                                                          // .252)
        {"opaque constant", {0, 0, 6, 4}, {0, 0, 6, 4}, 255, false, {2, 2}, 228},
        {"stretched", {0, 0, 12, 8}, {0, 0, 6, 4}, 255, false, {11, 7}, 228},
        {"source outside the image", {0, 0, 6, 4}, {2, 0, 8, 4}, 255, false, {2, 2}, 200},
        {"old system: last column stays", {0, 0, 6, 4}, {0, 0, 6, 4}, 255, true, {5, 2}, 200},
        {"old system: the rest is drawn", {0, 0, 6, 4}, {0, 0, 6, 4}, 255, true, {4, 2}, 228},
    };
    for (const Case& c : cases) {
        plat::Surface surface(16, 16, plat::Rgb(200, 200, 200));
        plat::Canvas dc(surface);
        // The switch is static, so it is put back straight after the draw, before a check or the
        // next case can depend on it.
        CSkinImage::SetOldWindows(c.old);
        EXPECT_TRUE(img.AlphaDraw(dc, c.dest, c.src, c.alpha)) << c.label;
        CSkinImage::SetOldWindows(false);
        // One channel is enough, since source and background are both grey.
        const int got = int(surface.At(c.at.x, c.at.y) & 0xFF);
        EXPECT_LE(std::abs(got - c.want), 1) << c.label << ": " << got;
    }
    plat::Surface surface(4, 4, plat::Rgb(1, 2, 3));
    plat::Canvas dc(surface);
    CSkinImage empty;
    EXPECT_FALSE(empty.AlphaDraw(dc, {0, 0, 4, 4}, {0, 0, 4, 4}, 255));
    EXPECT_FALSE(empty.DrawScaled(dc, {0, 0, 4, 4}, 255, 1));
    EXPECT_EQ(empty.DrawAll(dc), 0);
    // None of the refused draws may have touched the canvas.
    EXPECT_EQ(surface.At(0, 0), plat::Rgb(1, 2, 3));
}

TEST_F(SkinImageTest, DrawRopMapsTheTopRowToTheTop) {
    CSkinImage sheet;
    ASSERT_TRUE(sheet.LoadJpegResource("SHEET", &m_module));
    plat::Surface surface(20, 20, plat::Rgb(0, 0, 0));
    plat::Canvas dc(surface);
    // Rows 2..4 of columns 3..6, drawn at (10, 10).
    EXPECT_EQ(sheet.DrawRop(dc, {10, 10, 13, 12}, {3, 2, 6, 4}), 2);
    const auto at = [&](int x, int y) { return Px(sheet, x, y); };
    // Turns the sheet's blue-first bytes into the red, green, blue arguments of Rgb.
    const auto want = [&](int x, int y) {
        return plat::Rgb(std::uint8_t(at(x, y)[2]), std::uint8_t(at(x, y)[1]), std::uint8_t(at(x, y)[0]));
    };
    EXPECT_EQ(surface.At(10, 10), want(3, 2));
    // The far corner checks both directions: x 12 - 10 + 3 = 5 and y 11 - 10 + 2 = 3.
    EXPECT_EQ(surface.At(12, 11), want(5, 3));
    // DrawAt takes the image's top-left part of dest's size.
    EXPECT_EQ(sheet.DrawAt(dc, {1, 1, 4, 3}), 2);
    EXPECT_EQ(surface.At(1, 1), want(0, 0));
    EXPECT_EQ(surface.At(3, 2), want(2, 1));
}

}  // namespace
