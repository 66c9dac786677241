/*
 * Tests three small skin views: the player picture, the progress bar and the scroll selector. The
 * pure rules (picture names, the split column, index moves) are checked from tables without a
 * window. The drawing tests put a view on a 400 by 300 headless desktop and compare screen pixels
 * with the same JPEG resources loaded separately. The top window starts at 0,0, so a child's
 * position is also its screen position.
 */
#include <gtest/gtest.h>

#include "skinui/img_view.h"
#include "skinui/scroll_selector.h"
#include "skinui/skin_progress.h"
#include "tests/support/headless_desktop.h"

namespace {

using SmallViewTest = HeadlessDesktopTest<400, 300>;

// Side 1 is White and 0 Black. Kinds outside 0 to 2 give null, which EXPECT_STREQ can compare with
// the null in the table.
TEST(PlayerPictures, BySideAndKind) {
    const struct {
        int side, kind;
        const char* name;
    } cases[] = {{1, 0, "whiteai"},  {0, 0, "blackai"},  {1, 1, "whitepl"}, {0, 1, "blackpl"},
                 {1, 2, "whitenet"}, {0, 2, "blacknet"}, {1, 3, nullptr},   {0, -1, nullptr}};
    for (const auto& c : cases) {
        const char* name = CPlayerView::PictureName(c.side, c.kind);
        EXPECT_STREQ(name, c.name) << c.side << " " << c.kind;
    }
}

TEST_F(SmallViewTest, PlayerViewShowsTheSideToMove) {
    auto* view = top->MakeChild<CPlayerView>();
    ASSERT_TRUE(view->Create({10, 20}, *top, 120));
    EXPECT_EQ(view->Name(), "info");
    EXPECT_EQ(view->Id(), 120);
    const plat::Rect placed = view->GetRect();
    // The view adds 7 and 57 to the position it is given: 10 + 7 = 17 and 20 + 57 = 77.
    EXPECT_EQ(placed.TopLeft(), (plat::Point{17, 77}));
    EXPECT_EQ(placed.Width(), view->Image().GetWidth());

    CSkinImage blacknet;
    ASSERT_TRUE(blacknet.LoadJpegResource("blacknet"));
    // Hidden first, so the check below proves that ShowSide itself brings the view back.
    view->Hide();
    view->ShowSide(0, 2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->GetRect(), placed);  // the window keeps its size
    const plat::Point probe{placed.left + 5, placed.top + 5};
    EXPECT_EQ(desktop.Screen().At(probe.x, probe.y), blacknet.GetSurface().At(5, 5));
    view->ShowSide(1, 7);  // no picture for that kind: the last one stays
    EXPECT_EQ(desktop.Screen().At(probe.x, probe.y), blacknet.GetSurface().At(5, 5));
}

// The split is width * value / maximum held between 0 and the width: 1 of 4 in 100 gives 25, 9 of
// 4 gives 100 and -3 gives 0. A maximum of 0 or less counts as nothing done.
TEST(ProgressSplit, Columns) {
    const struct {
        int width, value, maximum, split;
    } cases[] = {{100, 1, 4, 25}, {100, 0, 4, 0}, {100, 4, 4, 100}, {100, 9, 4, 100},
                 {100, -3, 4, 0}, {100, 1, 0, 0}, {100, 1, -2, 0},  {0, 1, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CSkinProgress::SplitColumn(c.width, c.value, c.maximum), c.split)
            << c.width << " " << c.value << "/" << c.maximum;
}

TEST_F(SmallViewTest, ProgressBarDrawsDoneAndRestAroundTheSplit) {
    auto* bar = top->MakeChild<CSkinProgress>();
    // The text holds picture name, id, left and top. With one number short Create refuses, and the
    // same bar can still be created afterwards.
    EXPECT_FALSE(bar->Create(*top, "PAUSE 7 10"));
    ASSERT_TRUE(bar->Create(*top, "PAUSE 7 10 20"));
    EXPECT_EQ(bar->Id(), 7);
    EXPECT_EQ(bar->Text(), "PAUSE");
    CSkinImage rest, done;
    ASSERT_TRUE(rest.LoadJpegResource("PAUSE"));
    ASSERT_TRUE(done.LoadJpegResource("PAUSE_"));
    EXPECT_EQ(bar->GetRect(), plat::Rect::FromSize(10, 20, rest.GetWidth(), rest.GetHeight()));
    const int width = rest.GetWidth();
    bar->SetValue(1, 4);
    const int split = width / 4;
    const int y = rest.GetHeight() / 2;
    // The checks read the screen straight after SetValue, with no RunPending between, so SetValue
    // has to have drawn the bar by the time it returns.
    const plat::Surface& screen = desktop.Screen();
    // Left of the split lies PAUSE_, right of it PAUSE, each read at the same column as on the
    // bar: the pictures are cut at the split, not shifted or squeezed.
    EXPECT_EQ(screen.At(10 + split - 1, 20 + y), done.GetSurface().At(split - 1, y));
    EXPECT_EQ(screen.At(10 + split + 1, 20 + y), rest.GetSurface().At(split + 1, y));
    EXPECT_EQ(screen.At(10, 20 + y), done.GetSurface().At(0, y));
    bar->SetValue(1, 0);  // nothing done
    EXPECT_EQ(screen.At(10 + 1, 20 + y), rest.GetSurface().At(1, y));
}

// An item's first word is its kind. Right goes to the first item of the next kind and left to the
// nearest item of another kind before it, both wrapping: from "B z", right gives 0 and left gives
// 1. The type command steps among items of the same kind, so from "A y" it wraps to "A x". With a
// single kind, left and right stay put.
TEST(ScrollSelectorNavigation, ByKind) {
    enum { kLeft = 10, kRight = 11, kType = 12 };
    const struct {
        std::vector<std::string> items;
        int from, command, to;
    } cases[] = {
        {{"A x", "A y", "B z"}, 0, kRight, 2},
        {{"A x", "A y", "B z"}, 2, kRight, 0},
        {{"A x", "A y", "B z"}, 0, kLeft, 2},
        {{"A x", "A y", "B z"}, 2, kLeft, 1},
        {{"A x", "A y", "B z"}, 0, kType, 1},
        {{"A x", "A y", "B z"}, 1, kType, 0},
        {{"A", "A", "A"}, 1, kRight, 1},
        {{"A", "A", "A"}, 1, kLeft, 1},
        {{"A", "B"}, 0, kType, 0},
        {{}, 0, kRight, 0},
    };
    for (const auto& c : cases) {
        CScrollSelector s;
        s.SetNavigationIds(kLeft, kRight, kType);
        s.SetItems(c.items);
        s.SetIndex(c.from);
        // A navigation command counts as handled even when the index stays where it was, as with
        // an empty list.
        EXPECT_TRUE(s.OnCommand(c.command));
        EXPECT_EQ(s.GetIndex(), c.to) << c.items.size() << " items, " << c.from << " by " << c.command;
    }
    CScrollSelector s;
    s.SetNavigationIds(kLeft, kRight, kType);
    EXPECT_FALSE(s.OnCommand(2000));
}

TEST(ScrollSelectorNavigation, IndexAndItems) {
    CScrollSelector s;
    // With five items the index is held between 0 and 4, so 7 becomes 4 and -3 becomes 0.
    s.SetItems({"board oak", "board maple", "pieces", "pieces metal", "board"});
    s.SetIndex(7);
    EXPECT_EQ(s.GetIndex(), 4);
    s.SetIndex(-3);
    EXPECT_EQ(s.GetIndex(), 0);
    std::string kind, rest;
    s.SplitItem(kind, rest);
    EXPECT_EQ(kind, "board");
    EXPECT_EQ(rest, "oak");
    s.SetIndex(2);
    s.SplitItem(kind, rest);
    EXPECT_EQ(kind, "pieces");
    EXPECT_EQ(rest, "");
    s.ItemType(kind, 3);
    EXPECT_EQ(kind, "pieces");
    // An item number past the end clears the string, which still held "pieces" from the call
    // before.
    s.ItemType(kind, 9);
    EXPECT_EQ(kind, "");
    CScrollSelector empty;
    empty.SetIndex(3);
    EXPECT_EQ(empty.GetIndex(), 0);
    empty.SplitItem(kind, rest);
    EXPECT_EQ(kind, "");
}

TEST_F(SmallViewTest, SelectorBlockCountsTheItemsItHas) {
    CScrollSelector s;
    // The block says scrollsize 5 but two items follow, and the count goes by the items. The
    // image's 10 20 is moved by the origin 3,4 to 13,24, and 140 becomes the view's id.
    s.Parse("image 140 10 20\r\nscrollsize 5\r\nboard oak\r\npieces metal\r\n", *top, {3, 4});
    EXPECT_EQ(s.Count(), 2);
    ASSERT_EQ(s.Views().size(), 1u);
    EXPECT_EQ(s.Views()[0]->GetRect().TopLeft(), (plat::Point{13, 24}));
    EXPECT_EQ(s.Views()[0]->Id(), 140);
    std::string kind, rest;
    s.SplitItem(kind, rest);
    EXPECT_EQ(kind + "|" + rest, "board|oak");
}

}  // namespace
