/*
 * Draws text on small surfaces and checks which pixels change, since exact glyph shapes depend on
 * the font. Two kinds of check are used: the bounding box of changed pixels is compared with the
 * cell computed from TextExtent, or a whole surface is compared with a reference drawn by a plain
 * TextOut. Both need a known background, so surfaces start filled with kBack and text is drawn in
 * transparent mode unless the background itself is being tested. The last test only writes a
 * sample image.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/canvas.h"
#include "platform/gfx/png_io.h"
#include "tests/platform/gfx/print.h"

namespace plat {
namespace {

constexpr Pixel kBack = 0xFF204060u;
constexpr Pixel kInk = 0xFFFFD070u;

// Grows a box by one pixel at a time, with right and bottom exclusive. It stays empty if nothing
// changed, and a drawn pixel that happens to equal back is not counted.
Rect ChangedBox(const Surface& s, Pixel back = kBack) {
    Rect box;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) != back) box = box.Union(Rect{x, y, x + 1, y + 1});
    return box;
}

// The size test must come first: it stops std::equal from reading past the end of b when the
// surfaces differ in size. Pixels are compared as one run of width * height, with no gaps between
// rows.
bool SamePixels(const Surface& a, const Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + std::size_t(a.Width()) * std::size_t(a.Height()), b.Data());
}

class Text : public testing::Test {
protected:
    // Must be declared before m_canvas, which is constructed from it; members are initialised in
    // declaration order.
    Surface m_surface{160, 40, kBack};
    Canvas m_canvas{m_surface};

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
        // without checking it again.
        ASSERT_NE(m_canvas.CurrentFont(), nullptr);
        m_canvas.SetTextColor(kInk);
        m_canvas.SetBkMode(BkMode::Transparent);
    }
};

TEST_F(Text, CentredTopAlignedInkLiesInTheCell) {
    const std::string text = "Шах и мат";
    const Size extent = m_canvas.TextExtent(text);
    m_canvas.SetTextAlign(kAlignCenter | kAlignTop);
    m_canvas.TextOut(80, 5, text);
    // Halving is integer division, so an odd width of 61 puts the left edge at 80 - 30 = 50 and
    // leaves the spare pixel on the right.
    const Rect cell = Rect::FromSize(80 - extent.cx / 2, 5, extent.cx, extent.cy);
    const Rect ink = ChangedBox(m_surface);
    // Empty ink would pass the containment check below without proving anything.
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(ink.Intersect(cell), ink) << "ink outside the cell";
    // Centred: the ink's margins to the cell's sides differ by little.
    EXPECT_NEAR(ink.left - cell.left, cell.right - ink.right, 3);
    // Solid strokes take the text colour itself.
    int solid = 0;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x) solid += m_surface.At(x, y) == kInk;
    EXPECT_GT(solid, 20);
}

TEST_F(Text, OpaqueBackgroundFillsExactlyTheCell) {
    m_canvas.SetBkMode(BkMode::Opaque);
    m_canvas.SetBkColor(Rgb(0, 0, 0));
    m_canvas.TextOut(7, 3, "PROBE_TXT");
    const Size extent = m_canvas.TextExtent("PROBE_TXT");
    const Rect cell = Rect::FromSize(7, 3, extent.cx, extent.cy);
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) ASSERT_NE(m_surface.At(x, y), kBack) << x << "," << y;
    // Only glyph ink may overhang the cell (the underscore's last row), never the background.
    const Rect changed = ChangedBox(m_surface);
    EXPECT_EQ(changed.TopLeft(), cell.TopLeft());
    EXPECT_LE(changed.right, cell.right + 1);
    EXPECT_LE(changed.bottom, cell.bottom + 1);
    // Ink may spill past the cell, but blended over kBack it does not come out pure black, so
    // black here would mean the background had spilled.
    for (int y = 0; y < m_surface.Height(); ++y)
        for (int x = 0; x < m_surface.Width(); ++x)
            if (!cell.Contains({x, y})) {
                ASSERT_NE(m_surface.At(x, y), Rgb(0, 0, 0)) << x << "," << y;
            }
}

TEST_F(Text, AlignmentsAgreeWithEachOther) {
    const std::string text = "Ладья";
    const Size extent = m_canvas.TextExtent(text);
    const int ascent = m_canvas.CurrentFont()->Ascent();
    struct Case {
        unsigned align;
        Point at;
    };
    // Every case puts the cell's top-left corner at (20, 10).
    const Case cases[] = {
        {kAlignLeft | kAlignBaseline, {20, 10 + ascent}},
        {kAlignRight | kAlignTop, {20 + extent.cx, 10}},
        {kAlignCenter | kAlignTop, {20 + extent.cx / 2, 10}},
    };
    // Drawn with the alignment left at its default, so the test also pins that default to left and
    // top.
    Surface reference(160, 40, kBack);
    Canvas plain(reference);
    plain.SetTextColor(kInk);
    plain.SetBkMode(BkMode::Transparent);
    plain.TextOut(20, 10, text);
    for (const Case& c : cases) {
        // Each case needs a fresh surface, or ink left by an earlier case would hide a misplaced
        // one.
        Surface s(160, 40, kBack);
        Canvas canvas(s);
        canvas.SetTextColor(kInk);
        canvas.SetBkMode(BkMode::Transparent);
        canvas.SetTextAlign(c.align);
        canvas.TextOut(c.at.x, c.at.y, text);
        EXPECT_TRUE(SamePixels(s, reference)) << c.align;
    }
}

TEST_F(Text, DrawTextLaysOutAndClipsToItsRectangle) {
    const std::string text = "Ферзь бьёт коня";
    const Size extent = m_canvas.TextExtent(text);
    // The narrow rectangle below is 40 pixels wide, so shorter text would not be cut by it.
    ASSERT_GT(extent.cx, 40);
    // Centred in both directions: the same pixels as TextOut at the centred cell.
    const Rect box{10, 2, 150, 38};
    m_canvas.DrawText(text, box, kTextCenter | kTextVCenter | kTextSingleLine);
    Surface reference(160, 40, kBack);
    Canvas plain(reference);
    plain.SetTextColor(kInk);
    plain.SetBkMode(BkMode::Transparent);
    plain.TextOut(box.left + (box.Width() - extent.cx) / 2, box.top + (box.Height() - extent.cy) / 2, text);
    EXPECT_TRUE(SamePixels(m_surface, reference));

    // A rectangle narrower than the text: nothing outside it changes.
    Surface s(160, 40, kBack);
    Canvas canvas(s);
    canvas.SetTextColor(kInk);
    // The opaque background makes the changed box reach all four edges of the rectangle; ink alone
    // might stop short of them.
    canvas.SetBkMode(BkMode::Opaque);
    canvas.SetBkColor(Rgb(0, 0, 0));
    const Rect narrow{30, 5, 70, 12};
    // The result is the full line height, not the 7 rows that remain after clipping.
    EXPECT_EQ(canvas.DrawText(text, narrow, kTextLeft), extent.cy);
    EXPECT_EQ(ChangedBox(s), narrow);
    // Unless told not to clip.
    canvas.DrawText(text, {10, 20, 50, 22}, kTextNoClip);
    // The earlier drawing on this surface starts at x 30, so a left edge of 10 can only come from
    // this call.
    EXPECT_EQ(ChangedBox(s).left, 10);
    EXPECT_GE(ChangedBox(s).right, 10 + extent.cx);
}

TEST_F(Text, SampleRendersToPng) {
    // Written for a person to look at; the test checks only that it is written.
    Surface sample(420, 110, Rgb(40, 26, 14));
    Canvas canvas(sample);
    canvas.SetBkMode(BkMode::Transparent);
    canvas.SetTextColor(Rgb(230, 190, 40));
    canvas.TextOut(8, 6, "System: Новая игра — PROBE_TXT 0123");
    const auto serif = Font::CreatePoint("Times New Roman", 138);
    ASSERT_NE(serif, nullptr);
    canvas.SetFont(serif);
    canvas.TextOut(8, 30, "Times: Ход белых, ёлка ЁЖ Qxf7+");
    canvas.SetFont(nullptr);
    canvas.SetBkMode(BkMode::Opaque);
    canvas.SetBkColor(Rgb(0, 0, 128));
    canvas.SetTextColor(Rgb(255, 255, 255));
    canvas.DrawText("Выделено (clipped)", {8, 60, 120, 76}, kTextLeft);
    canvas.SetBkMode(BkMode::Transparent);
    canvas.SetTextAlign(kAlignCenter | kAlignTop);
    canvas.SetTextColor(Rgb(0, 0, 0));
    // The black copy goes one pixel right and down and must be drawn first, so that the coloured
    // text lies over its own shadow.
    canvas.TextOut(211, 86, "Сообщение по центру");
    canvas.SetTextColor(Rgb(45, 255, 0));
    canvas.TextOut(210, 85, "Сообщение по центру");
    // The file is left in the temporary directory on purpose, so that it can be opened after the
    // run.
    const auto path = std::filesystem::temp_directory_path() / "korv_text_sample.png";
    std::string error;
    EXPECT_TRUE(WritePng(sample, path.string(), &error)) << error;
}

}  // namespace
}  // namespace plat
