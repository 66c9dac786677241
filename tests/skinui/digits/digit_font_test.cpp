#include "skinui/digit_font.h"

#include <gtest/gtest.h>

namespace {

constexpr plat::Pixel kRed = plat::Rgb(255, 0, 0), kGreen = plat::Rgb(0, 255, 0), kGap = plat::Rgb(0, 0, 255);
constexpr plat::Pixel kBack = plat::Rgb(0, 0, 0);

// Two glyphs 8 pixels wide, wider than the 6-pixel pitch: A in columns 0-7, B in 9-16, each
// followed by a gap column painted in a colour that must never show. B's last column is
// transparent.
CDigitFont TwoGlyphFont() {
    plat::Surface strip(18, 2, kGap);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 18; ++x) {
            plat::Pixel& p = strip.Row(y)[x];
            if (x < 8)
                p = kRed;
            else if (x >= 9 && x < 16)
                p = kGreen;
            else if (x == 16)
                p = 0;
        }
    CDigitFont font;
    font.Assign({"c", "m", {{'A', 0}, {'B', 9}}}, std::move(strip));
    return font;
}

std::string Row(const plat::Surface& s, int y) {
    std::string out;
    for (int x = 0; x < s.Width(); ++x) {
        const plat::Pixel p = s.At(x, y);
        out += p == kRed ? 'r' : p == kGreen ? 'g' : p == kBack ? '.' : p == kGap ? '|' : '?';
    }
    return out;
}

TEST(DigitFont, DrawsOnTheFixedPitchWithoutGapColumns) {
    const CDigitFont font = TwoGlyphFont();
    EXPECT_EQ(font.GetHeight(), 2);
    EXPECT_EQ(font.Pitch(), 6);
    const std::pair<const char*, const char*> cases[] = {
        {"ab", "..rrrrrrggggggg....."},  // the later glyph covers the overlap; B's clear column shows through
        {"a b", "..rrrrrrrr....ggggggg"},
        {"=a", "........rrrrrrrr...."},
        {"", "...................."},
    };
    for (auto [text, expected] : cases) {
        plat::Surface target(std::string_view(expected).size(), 3, kBack);
        plat::Canvas canvas(target);
        font.DrawText(2, 1, text, canvas);
        EXPECT_EQ(Row(target, 1), expected) << text;
        EXPECT_EQ(Row(target, 2), Row(target, 1)) << text;
        EXPECT_EQ(Row(target, 0), std::string(target.Width(), '.')) << text;  // one line only
    }
}

TEST(DigitFont, EmptyFontDrawsNothing) {
    const CDigitFont font;
    EXPECT_EQ(font.GetHeight(), 0);
    plat::Surface target(10, 2, kBack);
    plat::Canvas canvas(target);
    font.DrawText(0, 0, "12:00", canvas);
    EXPECT_EQ(Row(target, 0), "..........");
}

TEST(DigitFont, TextOverTheFaceIsCutAtTheViewsEdge) {
    const CDigitFont font = TwoGlyphFont();
    plat::Surface face(40, 4, plat::Rgb(9, 9, 9));
    face.Row(1)[10] = plat::Rgb(1, 2, 3);  // a mark on the face under the view
    plat::Surface target(12, 4, kBack);
    plat::Canvas canvas(target);
    canvas.SetOrigin({1, 1});
    DrawTextOverFace(canvas, face, {10, 1, 20, 3}, font, "bab");
    const plat::Pixel f = plat::Rgb(9, 9, 9);
    EXPECT_EQ(target.At(1, 1), kGreen);  // the glyph covers the mark at the view's top-left
    EXPECT_EQ(target.At(7, 1), kRed);
    EXPECT_EQ(target.At(10, 2), kRed);   // the last column inside the view
    EXPECT_EQ(target.At(11, 1), kBack);  // outside the view nothing is drawn
    EXPECT_EQ(target.At(1, 3), kBack);
    EXPECT_EQ(target.At(0, 1), kBack);
    face.Row(1)[10] = f;
    plat::Surface blank(12, 4, kBack);
    plat::Canvas blankCanvas(blank);
    blankCanvas.SetOrigin({1, 1});
    DrawTextOverFace(blankCanvas, face, {10, 1, 20, 3}, font, "");
    EXPECT_EQ(blank.At(1, 1), f);
    EXPECT_EQ(blank.At(10, 2), f);
    EXPECT_EQ(blank.At(11, 2), kBack);
}

std::vector<std::string> g_notices;

TEST(DigitFont, LoadsTheProgramsTable) {
    CDigitFont::SetMissingTableNotice([](const std::string& message) { g_notices.push_back(message); });
    CDigitFont font;
    ASSERT_TRUE(font.Load("digits"));
    EXPECT_EQ(font.GetHeight(), 16);
    EXPECT_EQ(font.Glyphs().Count(), 22);
    EXPECT_EQ(font.Glyphs().Starts().back(), 196);
    EXPECT_TRUE(g_notices.empty());

    EXPECT_FALSE(font.Load("nosuch"));
    EXPECT_EQ(g_notices, std::vector<std::string>{"can't find resources: nosuch"});
    EXPECT_EQ(font.GetHeight(), 0);
    EXPECT_TRUE(font.Glyphs().IsEmpty());
    CDigitFont::SetMissingTableNotice(nullptr);
}

// Castling is written with the letter O: in the shipped strip it must be a
// closed ring, with a stroke on its right as on its left (a clipped O reads as C).
TEST(DigitFont, ShippedOIsClosedOnBothSides) {
    CDigitFont font;
    ASSERT_TRUE(font.Load("digits"));
    // The ink of the glyph's outer thirds, over the middle of its height, drawn alone on black.
    const auto sides = [&](const char* text) {
        plat::Surface target(12, font.GetHeight(), kBack);
        plat::Canvas canvas(target);
        font.DrawText(0, 0, text, canvas);
        const auto green = [&](int x, int y) { return int((target.At(x, y) >> 8) & 0xFF); };
        plat::Rect ink{target.Width(), target.Height(), -1, -1};
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x)
                if (green(x, y) > 64)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
        std::pair<int, int> out{0, 0};
        const int third = std::max(1, ink.Width() / 3);
        for (int y = ink.top + ink.Height() * 3 / 10; y < ink.top + ink.Height() * 7 / 10; ++y)
            for (int i = 0; i < third; ++i) {
                out.first += green(ink.left + i, y);
                out.second += green(ink.right - 1 - i, y);
            }
        return out;
    };
    const auto [oLeft, oRight] = sides("O");
    EXPECT_GT(oRight * 10, oLeft * 7) << oLeft << " " << oRight;
    const auto [cLeft, cRight] = sides("C");
    EXPECT_LT(cRight * 10, cLeft * 3) << "the measure must tell C from O: " << cLeft << " " << cRight;
}

}  // namespace
