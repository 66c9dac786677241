/*
 * Checks the list of marked squares that the highlighter keeps, with no window involved: a fake
 * host supplies the orientation, the mode, the geometry and the clock, and drawing goes to a
 * surface in memory. Tests set options, add highlights in the order a drag would, move the host's
 * clock by hand and then call Draw. The draw matters, because that is when a fading mark gets its
 * new alpha or is dropped. The last test needs no host and covers how the options are saved.
 */
#include "app/board/highlighter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/gfx/surface.h"
#include "skinui/registry_key.h"

namespace {

class FakeHost : public CHighlightHost {
public:
    // 448 / 8 gives flat cells of 56 pixels, the size of the flat mask built in SetUp. The
    // perspective numbers can stay at their defaults, since marks in that view take their place
    // from the cell sprites.
    FakeHost() { geometry.playing = {0, 0, 448, 448}; }
    int IsTurned() const override { return turned; }
    bool Is2D() const override { return flat; }
    const BoardGeometry& Geometry() const override { return geometry; }
    std::uint64_t NowMs() const override { return now; }

    BoardGeometry geometry;
    int turned = 0;
    bool flat = true;
    std::uint64_t now = 5000;
};

class HighlighterTest : public testing::Test {
protected:
    void SetUp() override {
        // A plain 56-pixel sprite for the flat board, so drawing has something to place.
        for (CSkinImage* s : {&sheets[0], &sheets[1], &sheets[2]})
            ASSERT_TRUE(s->CreateSolid(80, 80, 0x0000FF00));
        ASSERT_TRUE(mask.CreateSolid(56, 56, 0x00FFFFFF));
        ASSERT_TRUE(cellMask.CreateSolid(10, 10, 0x00FFFFFF));
        auto art = std::make_unique<HighlightArt>();
        ASSERT_TRUE(art->flat.Build(&sheets[0], &sheets[1], &sheets[2], &mask, 0, 0));
        // The sheets are 80 pixels square, which leaves a 10-pixel cell for each of the 64
        // sprites, eight to a row. Every sprite has a rectangle of its own, so a result shows
        // which cell was used.
        for (int k = 0; k < 64; ++k)
            ASSERT_TRUE(
                art->cells[k].Build(&sheets[0], &sheets[1], &sheets[2], &cellMask, k % 8 * 10, k / 8 * 10));
        // The art is moved in, so the highlighter owns it from here on.
        hl.SetArt(std::move(art));
    }
    CHighlighter::Options& options() { return hl.GetOptions(); }
    void Draw() {
        plat::Canvas canvas(surface);
        hl.DrawToDC(canvas);
    }
    std::vector<int> Types() const {
        std::vector<int> t;
        for (const CHighlightItem& item : hl.Items()) t.push_back(item.Type());
        return t;
    }

    FakeHost host;
    CHighlighter hl{&host};
    CSkinImage sheets[3], mask, cellMask;
    plat::Surface surface{448, 448};
    const Square e2 = ParseSquare("e2"), e3 = ParseSquare("e3"), e4 = ParseSquare("e4");
};

TEST_F(HighlighterTest, DefaultsShowNoDragMarksButAlwaysAShownMove) {
    // With the options at their defaults these types, -1 among them, add no item. A shown move is
    // accepted under the same options.
    for (int type : {0, 1, 2, 3, 5, 6, -1}) hl.AddHighlight(e2, type);
    EXPECT_TRUE(hl.Items().empty());
    hl.AddHighlight(e2, HL_MOVE);
    hl.AddHighlight(e4, HL_MOVE);
    ASSERT_EQ(hl.Items().size(), 2u);
    Draw();
    for (const CHighlightItem& item : hl.Items()) EXPECT_EQ(item.Alpha(), 255);
    EXPECT_EQ(hl.DrawnUnion(),
              host.geometry.CellRect2D(e2, false).Union(host.geometry.CellRect2D(e4, false)));
    EXPECT_EQ(hl.GetLastSquare(), NoneSquare);  // two items: no last square
}

TEST_F(HighlighterTest, WithoutFadingOneHoverMarkFollowsThePiece) {
    host.flat = false;  // the perspective view never fades
    options().status = 1;
    hl.AddHighlight(e2, HL_PICKED);
    // Three hover marks are added one after the other, but a single one is left: without fading
    // the mark moves on to the new square and takes the new type. The picked mark stays in front
    // at index 0.
    hl.AddHighlight(e2, HL_HOVER_ILLEGAL);
    hl.AddHighlight(e3, HL_HOVER_LEGAL);
    hl.AddHighlight(e4, HL_HOVER_ILLEGAL);
    EXPECT_EQ(Types(), (std::vector<int>{HL_PICKED, HL_HOVER_ILLEGAL}));
    EXPECT_EQ(hl.Items()[1].GetSquare(), e4);
    EXPECT_EQ(hl.Items()[0].GetSquare(), e2);
}

TEST_F(HighlighterTest, FadingMarksGoAtTheFirstDrawAfterAbout965Ms) {
    options().status = 1;
    // The alphas fit 255 - age * 255 / 1000 in whole numbers: 500 gives 255 - 127 = 128 and 964
    // gives 255 - 245 = 10. At 965 the result would be 9, and there the mark is dropped.
    struct Case {
        std::uint64_t age;
        bool kept;
        int alphaAfter;
    } cases[] = {{0, true, 255},  {500, true, 128}, {961, true, 10},
                 {964, true, 10}, {965, false, 0},  {5000, false, 0}};
    for (const Case& c : cases) {
        hl.Clear();
        hl.AddHighlight(e2, HL_PICKED);
        hl.AddHighlight(e2, HL_HOVER_ILLEGAL);
        const std::uint64_t start = host.now;
        hl.AddHighlight(e3, HL_HOVER_LEGAL);  // e2's hover mark starts fading, e3 gets its own
        ASSERT_EQ(hl.Items().size(), 3u);
        EXPECT_TRUE(hl.Items()[1].IsFading());
        EXPECT_EQ(hl.GetLastSquare(), e3);
        host.now = start + c.age;
        Draw();
        ASSERT_EQ(hl.Items().size(), c.kept ? 3u : 2u) << c.age;
        if (c.kept) {
            EXPECT_EQ(hl.Items()[1].Alpha(), c.alphaAfter) << c.age;
        }
        // The place of a mark that went is still in the drawn union, so the next redraw wipes it.
        EXPECT_TRUE(hl.DrawnUnion().Intersect(host.geometry.CellRect2D(e2, false)) ==
                    host.geometry.CellRect2D(e2, false));
        plat::Rect visible;
        hl.GetVisibleRect(&visible);
        EXPECT_EQ(visible.Intersect(host.geometry.CellRect2D(e2, false)),
                  host.geometry.CellRect2D(e2, false));
        // Puts the clock back, so every case measures its age from the same start.
        host.now = start;
    }
}

TEST_F(HighlighterTest, ComingBackToAFadingSquareStopsItsFade) {
    options().status = 1;
    hl.AddHighlight(e2, HL_PICKED);
    hl.AddHighlight(e2, HL_HOVER_ILLEGAL);
    hl.AddHighlight(e3, HL_HOVER_LEGAL);
    host.now += 400;
    Draw();
    // The fading item is taken up again in its old place and no fourth one is added. After 400 ms
    // its alpha was 255 - 102 = 153; it returns to 255 at once, and now e3's mark starts to fade.
    hl.AddHighlight(e2, HL_HOVER_ILLEGAL);
    EXPECT_EQ(Types(), (std::vector<int>{HL_PICKED, HL_HOVER_ILLEGAL, HL_HOVER_LEGAL}));
    EXPECT_FALSE(hl.Items()[1].IsFading());
    EXPECT_EQ(hl.Items()[1].Alpha(), 255);
    EXPECT_TRUE(hl.Items()[2].IsFading());
}

TEST_F(HighlighterTest, DestinationsFadeFromThePickUpInTheFlatViewOnly) {
    // Each check looks at the item just added. It fades only when the host is flat and the fade
    // option is on, as it is by default.
    options().allmoves = 1;
    hl.AddHighlight(e3, HL_DESTINATION);
    EXPECT_TRUE(hl.Items().back().IsFading());
    host.flat = false;
    hl.AddHighlight(e4, HL_DESTINATION);
    EXPECT_FALSE(hl.Items().back().IsFading());
    options().fade = 0;
    host.flat = true;
    hl.AddHighlight(e2, HL_DESTINATION);
    EXPECT_FALSE(hl.Items().back().IsFading());
}

TEST_F(HighlighterTest, UpdateAreaSkipsThePickedSquare) {
    options().status = 1;
    hl.AddHighlight(e2, HL_PICKED);
    hl.AddHighlight(e4, HL_HOVER_LEGAL);
    plat::Rect area;
    hl.GetUpdateRect(&area);
    EXPECT_EQ(area, host.geometry.CellRect2D(e4, false));
    // The area is worked out from the host's present side and mode, not stored with the mark, so
    // turning the host moves it without a new highlight.
    host.turned = 1;
    plat::Rect turned;
    hl.GetUpdateRect(&turned);
    EXPECT_EQ(turned, host.geometry.CellRect2D(e4, true));
    host.flat = false;  // the perspective cell sprite of e4 turned: screen row 5 from the top, column 4
    plat::Rect cell;
    hl.GetUpdateRect(&cell);
    // 35 % 8 = 3 and 35 / 8 = 4, so the sprite's left edge is at 30 and its top at 40.
    EXPECT_EQ(cell, (plat::Rect{30, 40, 40, 50}));  // cell sprite 35
}

TEST(HighlighterOptions, SavedAsTheDialogReportsThem) {
    const auto dir = std::filesystem::path(testing::TempDir()) /
                     ("boardview_highlight_options_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    CRegistryKey key;
    ASSERT_EQ(key.OpenFolder(dir.string()), 0);
    // A null host will do here, because this test adds and draws no marks.
    CHighlighter defaults(nullptr, &key);
    EXPECT_EQ(defaults.GetOptions().fade, 1);
    EXPECT_EQ(defaults.GetOptions().status, 0);
    // The values are status, allmoves, statistic, hint and fade, in that order.
    defaults.ApplyChecks({1, 0, -1, 1, 0});  // 2003 has no box: -1
    // A second highlighter on the same key shows that the values were really saved and not just
    // held by the first.
    CHighlighter again(nullptr, &key);
    EXPECT_EQ(again.GetOptions().status, 1);
    EXPECT_EQ(again.GetOptions().allmoves, 0);
    EXPECT_EQ(again.GetOptions().statistic, -1);
    EXPECT_EQ(key.GetInt("highl_statistic", 0), -1);
    EXPECT_EQ(again.GetOptions().hint, 1);
    EXPECT_EQ(again.GetOptions().fade, 0);
    key.Close();
    std::filesystem::remove_all(dir);
}

}  // namespace
