/*
 * Checks how the text table behind a strip of digit glyphs is parsed and laid out, and how a short
 * animation script is read. The table's first line names two images and the following lines give a
 * character and its start column. Parse yields those pairs, and DigitGlyphs joins them with the
 * strip's width to get glyph widths and pen positions. The layout cases take their glyphs from
 * Shipped(), so a change in the table text moves them too.
 */
#include "skinui/digit_glyphs.h"

#include <gtest/gtest.h>

#include "skinui/anim_script.h"

namespace {

// The program's own table, as it ships (CR LF line ends).
const char kShipped[] =
    "digits digits_\r\nA 0\r\nB 10\r\nC 20\r\nD 30\r\nE 40\r\nF 49\r\nG 57\r\nH 67\r\n1 76\r\n2 84\r\n"
    "3 93\r\n4 102\r\n5 111\r\n6 120\r\n7 128\r\n8 137\r\n9 146\r\n0 155\r\n- 164\r\n: 171\r\nO 178\r\n"
    "X 186\r\n";
// Closes the last glyph: X starts at 186, and 196 - 186 - 1 gives its width of 9.
constexpr int kStripWidth = 196;
constexpr int kPitch = 6;

// A failed parse gives an empty DigitGlyphs, so a layout test then fails on its placements instead
// of dereferencing nothing.
DigitGlyphs Shipped() {
    const auto source = DigitGlyphs::Parse(kShipped);
    return source ? DigitGlyphs(source->glyphs, kStripWidth) : DigitGlyphs();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Stepping over the inserted text keeps a replacement that contains the searched text from
    // being matched again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

TEST(DigitTable, ReadsTheShippedTable) {
    const auto source = DigitGlyphs::Parse(kShipped);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->colourImage, "digits");
    EXPECT_EQ(source->maskImage, "digits_");
    const DigitGlyphs glyphs(source->glyphs, kStripWidth);
    ASSERT_EQ(glyphs.Count(), 22);
    // One start more than there are glyphs: the strip's width is the closing entry, so the last
    // glyph also has a next start to measure against.
    ASSERT_EQ(glyphs.Starts().size(), 23u);
    EXPECT_EQ(glyphs.Starts().back(), kStripWidth);
    const std::string order = "ABCDEFGH1234567890-:OX";
    // A glyph is one column narrower than the distance to the next start: F at 49 and G at 57 give
    // 8 - 1 = 7.
    const int widths[] = {9, 9, 9, 9, 8, 7, 9, 8, 7, 8, 8, 8, 8, 7, 8, 8, 8, 8, 6, 6, 7, 9};
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(glyphs.Characters()[i], order[i]);
        EXPECT_EQ(glyphs.Width(i), widths[i]) << order[i];
    }
}

TEST(DigitTable, LineEndsDoNotMatter) {
    const auto crlf = DigitGlyphs::Parse(kShipped);
    const std::string lf = Replace(kShipped, "\r\n", "\n");
    // Drops the final line feed, so the last glyph line has no line end.
    const std::string unterminated = lf.substr(0, lf.size() - 1);
    for (const std::string& text : {lf, unterminated, lf + "\n\n"}) {
        const auto other = DigitGlyphs::Parse(text);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->glyphs, crlf->glyphs);
    }
}

TEST(DigitTable, StopsAtTheFirstLineThatIsNotAGlyph) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"a b\r\nA 0\r\nZ\r\nB 10\r\n", 1},    // a half line
        {"a b\r\nA 0\r\nB x\r\nC 20\r\n", 1},  // no number
        {"a b\r\nA 0\r\nB -4\r\n", 1},         // a column before the strip
        {"a b\r\n  A   0  \r\n\tB 10", 2},     // blanks around the words are fine
    };
    // Parsing still succeeds with the glyphs read before the bad line; B 10 after the half line Z
    // is not picked up.
    for (auto [text, count] : cases) {
        const auto source = DigitGlyphs::Parse(text);
        ASSERT_TRUE(source) << text;
        EXPECT_EQ(source->glyphs.size(), count) << text;
    }
    // Without the second image name in the first line the whole table is refused.
    EXPECT_FALSE(DigitGlyphs::Parse("digits\r\nA 0\r\n"));
    EXPECT_FALSE(DigitGlyphs::Parse(""));
}

TEST(DigitTable, ColumnsOutsideTheStripGiveNoGlyph) {
    // B starts before A, C runs past the strip's end, D starts beyond it.
    const DigitGlyphs glyphs({{'A', 10}, {'B', 4}, {'C', 15}, {'D', 30}}, 20);
    EXPECT_EQ(glyphs.Width(0), 0);
    // The next start is C at 15, so 15 - 4 - 1 = 10.
    EXPECT_EQ(glyphs.Width(1), 10);
    // The next start, 30, lies past the strip, so the width is cut to the columns left: 20 - 15 =
    // 5.
    EXPECT_EQ(glyphs.Width(2), 5);
    EXPECT_EQ(glyphs.Width(3), 0);
    // A and D have no width and are not drawn, but A still uses up its cell, which puts B at 6 and
    // C at 12.
    EXPECT_EQ(glyphs.Layout("ABCD", 0, kPitch), (std::vector<GlyphPlacement>{{4, 10, 6}, {15, 5, 12}}));
}

struct LayoutCase {
    const char* text;
    const char* glyphs;      // the glyphs drawn, in order
    std::vector<int> cells;  // their pen positions from x = 100
};

TEST(DigitLayout, FixedPitchUpperCased) {
    const DigitGlyphs glyphs = Shipped();
    // A character without a glyph leaves its cell empty, so in " 0" the zero lands one pitch
    // further on, at 106.
    const LayoutCase cases[] = {
        {"12:34:56", "12:34:56", {100, 106, 112, 118, 124, 130, 136, 142}},
        {"e2-e4", "E2-E4", {100, 106, 112, 118, 124}},
        {"e7-e8=Q", "E7-E8", {100, 106, 112, 118, 124}},  // "=" and Q have no glyph
        {" 0", "0", {106}},
        {"\xD0\x96X", "X", {106}},  // a two-byte character is one cell
        {"o-o-o", "O-O-O", {100, 106, 112, 118, 124}},
        {"", "", {}},
    };
    for (const LayoutCase& c : cases) {
        const auto placed = glyphs.Layout(c.text, 100, kPitch);
        // Has to stop the test on a mismatch, since the loop below indexes cells by the placed
        // count.
        ASSERT_EQ(placed.size(), c.cells.size()) << c.text;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const int glyph = glyphs.Find(static_cast<unsigned char>(c.glyphs[i]));
            EXPECT_EQ(placed[i], (GlyphPlacement{glyphs.SourceX(glyph), glyphs.Width(glyph), c.cells[i]}))
                << c.text << " #" << i;
        }
    }
    // The last glyph is closed by the strip's width.
    EXPECT_EQ(glyphs.Layout("x", 0, kPitch), (std::vector<GlyphPlacement>{{186, 9, 0}}));
}

TEST(DigitLayout, EmptyTableDrawsNothing) {
    EXPECT_TRUE(DigitGlyphs().Layout("12:00", 0, kPitch).empty());
}

TEST(AnimScriptTest, PositionAndFramesAcrossLines) {
    // The two numbers are the position; the words after them are frames, whichever line they stand
    // on.
    const auto script = ParseAnimScript("animation 2 43\r\nanim002 anim003\r\nanim004\r\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->position, (plat::Point{2, 43}));
    EXPECT_EQ(script->frames, (std::vector<std::string>{"anim002", "anim003", "anim004"}));

    const auto bare = ParseAnimScript("animation 2 43\r\n");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->frames.empty());
    // No frames is acceptable, but a missing or non-numeric coordinate refuses the script.
    for (const char* bad : {"", "animation 2", "animation x 4 frame"})
        EXPECT_FALSE(ParseAnimScript(bad)) << bad;
}

}  // namespace
