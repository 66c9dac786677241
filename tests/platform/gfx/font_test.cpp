/*
 * Checks how font requests become faces, pixel metrics and text widths, and how UTF-8 is split
 * into code points. A size in tenths of a point becomes a negative em height, height and family
 * name select a face, and glyph advances sum to the extent of a string. The face tests pass only
 * where files named DejaVuSans-Bold and LiberationSerif can be found at run time.
 */
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

// Tenths of a point times 96/720 give pixels, and the fraction is dropped, not rounded: 138 gives
// 18.4 and so -18, while 96 gives 12.8 and still only -12.
TEST(Font, PointSizesBecomeEmHeightsAt96Dpi) {
    struct Case {
        int tenths, height;
    };
    // Edit boxes ask for six tenths of a point per pixel of their height.
    for (const Case c : {Case{138, -18}, Case{96, -12}, Case{120, -16}, Case{100, -13}, Case{0, 0}})
        EXPECT_EQ(Font::PointTenthsToHeight(c.tenths), c.height) << c.tenths;
}

TEST(Font, SystemFontIsBoldSansWithA16PixelCell) {
    const auto font = Font::System();
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FilePath().find("DejaVuSans-Bold"), std::string::npos) << font->FilePath();
    const FontMetrics& m = font->Metrics();
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_GT(m.descent, 0);
    EXPECT_GT(m.internalLeading, 0);
    EXPECT_GE(m.averageCharWidth, 6);
    EXPECT_LE(m.averageCharWidth, 9);
    EXPECT_EQ(font->TextExtent("PROBE_TXT").cy, 16);
    EXPECT_EQ(Font::System(), font);  // one shared instance
}

TEST(Font, TimesNewRomanMapsToLiberationSerif) {
    std::string error;
    const auto font = Font::CreatePoint("times new roman", 138, false, &error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_NE(font->FilePath().find("LiberationSerif-Regular"), std::string::npos) << font->FilePath();
    // An 18-pixel em: the face's line metrics (1825 + 443 of 2048 units)
    // round to an ascent of 16 and a descent of 4.
    EXPECT_EQ(font->Ascent(), 16);
    EXPECT_EQ(font->Metrics().descent, 4);
    EXPECT_EQ(font->Height(), 20);
    EXPECT_EQ(font->Metrics().internalLeading, 2);

    // 138 tenths also come to a height of -18, so both faces share one em size and the wider bold
    // text is due to the weight alone.
    const auto bold = Font::Create({"Times New Roman", -18, true});
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold->FilePath().find("LiberationSerif-Bold"), std::string::npos) << bold->FilePath();
    EXPECT_GT(bold->TextExtent("Шахматы").cx, font->TextExtent("Шахматы").cx);
}

TEST(Font, ExtentsAddUpAdvancesForLatinAndCyrillic) {
    for (const auto& font : {Font::System(), Font::Create({"Times New Roman", -16, false})}) {
        ASSERT_NE(font, nullptr);
        SCOPED_TRACE(font->FamilyName());
        const std::string text = "Ход белых: Ёж";
        int sum = 0;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const char32_t cp = NextCodePoint(text, pos);
            EXPECT_TRUE(cp == U' ' || cp == U':' || font->HasGlyph(cp)) << std::hex << unsigned(cp);
            sum += font->GlyphOf(cp).advance;
        }
        const Size extent = font->TextExtent(text);
        EXPECT_EQ(extent.cx, sum);
        EXPECT_EQ(extent.cy, font->Height());
        // Cyrillic letters are real glyphs, wider than a space, not missing-glyph boxes.
        EXPECT_GT(font->GlyphOf(U'Ж').advance, font->GlyphOf(U' ').advance);
        EXPECT_GT(font->GlyphOf(U'Ж').width, 0);
        EXPECT_EQ(font->TextExtent("").cx, 0);
        // Holds only while no kerning is applied between neighbouring glyphs.
        EXPECT_EQ(font->TextExtent("ab").cx, font->TextExtent("a").cx + font->TextExtent("b").cx);
    }
}

TEST(Font, Utf8DecodingIsStrict) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // In these cases a malformed sequence gives one U+FFFD per bad byte, so ED A0 80 gives three,
    // and the good A after a broken lead byte is kept. Its literal is split in two because \xD0A
    // would be read as one longer hex escape.
    const Case cases[] = {
        {"Az", U"Az"},
        {"\xD0\x96\xD1\x8F", U"Жя"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xD0", U"\uFFFD"},                      // truncated
        {"\xD0"
         "A",
         U"\uFFFDA"},  // bad continuation
        {"\x80", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        std::size_t pos = 0;
        while (pos < c.bytes.size()) decoded += NextCodePoint(c.bytes, pos);
        EXPECT_EQ(decoded, c.expected) << c.bytes;
    }
}

TEST(Font, BadRequestsFailWithAReason) {
    std::string error;
    EXPECT_EQ(Font::Create({"Times New Roman", 0, false}, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace plat
