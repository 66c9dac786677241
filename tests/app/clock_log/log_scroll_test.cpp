/*
 * Checks LogScrollModel, the scroll arithmetic of the move list, with plain numbers and no window.
 * Most tests start from the shipped sizes, then set a thumb offset directly or through press,
 * drag, repeat and release, and compare the offset with the first line shown. With those sizes the
 * thumb travels from 0 to 153 and ten whole lines fit.
 */
#include "app/frame/log_scroll.h"

#include <gtest/gtest.h>

namespace {

// The shipped view: 184 pixels high, the 16-pixel digit font, a 13 x 4 thumb.
LogScrollModel ShippedView(int count) {
    LogScrollModel model;
    model.SetThumbSize({13, 4});
    model.SetFontHeight(16);
    model.SetClientHeight(184);
    model.SetCount(count);
    return model;
}

constexpr int kTrackTop = LogScrollModel::kTrack.top;
// A column that crosses the arrows, the track and the thumb, so the y value alone decides which
// part is pressed.
constexpr int kTrackX = 130;

TEST(LogScroll, FirstLineFollowsTheThumb) {
    struct Case {
        int count, offset, firstLine;
    };
    const Case cases[] = {{0, 153, 0},   {10, 153, 0}, {10, 80, 0}, {11, 153, 1},
                          {25, 153, 15}, {25, 76, 7},  {25, 0, 0},  {25, 400, 15}};
    for (const Case& c : cases) {
        LogScrollModel model = ShippedView(c.count);
        model.ScrollTo(c.offset);
        EXPECT_EQ(model.FirstLine(), c.firstLine) << c.count << " entries, offset " << c.offset;
        EXPECT_EQ(model.ThumbOffset(), std::min(c.offset, 153));
    }
    LogScrollModel model = ShippedView(25);
    EXPECT_EQ(model.VisibleLines(), 10);
    EXPECT_EQ(model.LineHeight(), 17);
    model.ScrollToEnd();
    // The first visible line starts 5 pixels down and the next one 17 lower.
    EXPECT_EQ(model.LineTop(15), 5);
    EXPECT_EQ(model.LineTop(16), 22);
    EXPECT_EQ(model.ThumbFromLine(), 153);
}

TEST(LogScroll, NewestEntryInViewAfterEveryAddAndClear) {
    LogScrollModel model = ShippedView(0);
    for (int count = 1; count <= 40; ++count) {
        model.SetCount(count);
        model.ScrollToEnd();
        ASSERT_EQ(model.ThumbOffset(), 153);
        ASSERT_EQ(model.FirstLine(), std::max(count - 10, 0)) << count;
        // From ten entries on, the last line starts at 5 + 9 * 17 = 158 and ends at 175, inside
        // the 184 pixels.
        ASSERT_LT(model.LineTop(count - 1) + model.LineHeight(), 184) << count;
    }
    model.SetCount(0);
    model.ScrollToEnd();
    EXPECT_EQ(model.FirstLine(), 0);
    model.SetCount(1);
    model.ScrollToEnd();
    EXPECT_EQ(model.FirstLine(), 0);
}

TEST(LogScroll, TrackClickPutsTheThumbThere) {
    struct Case {
        int pressY, releaseY, offset;
    };
    // Half the thumb's height is added to the release point's distance from the track's top.
    const Case cases[] = {{kTrackTop + 50, kTrackTop + 50, 52},
                          {170, 170, 153},
                          {kTrackTop + 50, -20, 0},
                          {kTrackTop + 50, 900, 153}};
    // The thumb of a new model is at the top, so these presses land on the bare track. The thumb
    // moves on release, to 50 + 4 / 2 = 52 in the first case, and release points beyond the track
    // are clamped to its ends.
    for (const Case& c : cases) {
        LogScrollModel model = ShippedView(25);
        const auto press = model.Press({kTrackX, c.pressY});
        EXPECT_TRUE(press.capture);
        EXPECT_FALSE(press.startRepeat);
        EXPECT_EQ(model.Mode(), LogScrollModel::DRAG_TRACK);
        EXPECT_FALSE(model.Drag({kTrackX, c.pressY + 30}));  // only the thumb follows the mouse
        model.Release({kTrackX, c.releaseY});
        EXPECT_EQ(model.ThumbOffset(), c.offset) << c.pressY << " -> " << c.releaseY;
        EXPECT_EQ(model.Mode(), LogScrollModel::DRAG_NONE);
    }
}

TEST(LogScroll, ArrowsRepeatByTheThumbHeight) {
    LogScrollModel model = ShippedView(25);
    model.ScrollToEnd();
    const auto press = model.Press({kTrackX, 5});
    EXPECT_TRUE(press.capture);
    EXPECT_TRUE(press.startRepeat);
    // The press itself moves nothing; each repeat moves by the thumb's height of 4. After 38 of
    // them the offset is 153 - 152 = 1, the next is cut short at 0 and still reports a move, and
    // the one after reports none.
    for (int tick = 1; tick <= 38; ++tick) {
        EXPECT_TRUE(model.Repeat());
        ASSERT_EQ(model.ThumbOffset(), 153 - 4 * tick);
    }
    EXPECT_TRUE(model.Repeat());
    EXPECT_EQ(model.ThumbOffset(), 0);
    EXPECT_FALSE(model.Repeat());
    EXPECT_FALSE(model.Release({kTrackX, 5}));
    EXPECT_EQ(model.FirstLine(), 0);

    // A click on the down arrow is one step, taken on the release.
    EXPECT_TRUE(model.Press({kTrackX, 175}).startRepeat);
    // The step is taken although the mouse is released far away from the arrow.
    EXPECT_TRUE(model.Release({0, 0}));
    EXPECT_EQ(model.ThumbOffset(), 4);
    EXPECT_FALSE(model.Repeat());  // no drag after the release
}

TEST(LogScroll, ThumbFollowsTheDragFromWhereItWasTaken) {
    LogScrollModel model = ShippedView(25);
    const int grabY = kTrackTop + 2;  // two rows into the thumb
    const auto press = model.Press({kTrackX, grabY});
    EXPECT_TRUE(press.capture);
    EXPECT_EQ(model.Mode(), LogScrollModel::DRAG_THUMB);
    EXPECT_EQ(model.ThumbOffset(), 0);
    // Distances count from the grab point, not from the previous move. Overshooting to 400 or -100
    // therefore leaves no drift, and 77 gives exactly 77.
    const std::pair<int, int> moves[] = {{50, 50}, {400, 153}, {-100, 0}, {77, 77}};
    for (auto [dy, offset] : moves) {
        model.Drag({kTrackX, grabY + dy});
        EXPECT_EQ(model.ThumbOffset(), offset) << dy;
        EXPECT_EQ(model.Thumb().top, kTrackTop + offset);
    }
    EXPECT_EQ(model.FirstLine(), 15 * 77 / 153);
    model.Release({kTrackX, 0});
    EXPECT_FALSE(model.Drag({kTrackX, grabY + 10}));
}

TEST(LogScroll, PressOutsideTheBarDoesNothing) {
    LogScrollModel model = ShippedView(25);
    const auto press = model.Press({40, 40});
    EXPECT_FALSE(press.capture);
    EXPECT_EQ(model.Mode(), LogScrollModel::DRAG_NONE);
}

TEST(LogScroll, MissingSizesDoNotBreakIt) {
    LogScrollModel model;
    model.SetFontHeight(0);  // a font whose table is missing
    // A height of zero or less falls back to the line height of the shipped 16-pixel font.
    EXPECT_EQ(model.LineHeight(), 17);
    model.SetFontHeight(-1);
    EXPECT_EQ(model.LineHeight(), 17);

    model.SetThumbSize({13, 200});  // no room to scroll: the newest entries stay in view
    model.SetClientHeight(184);
    model.SetCount(25);
    model.ScrollToEnd();
    // With a travel of 0 the offset cannot be used as a divisor, so the first line comes from the
    // count alone: 25 - 10 = 15.
    EXPECT_EQ(model.OffsetMaximum(), 0);
    EXPECT_EQ(model.FirstLine(), 15);
    EXPECT_FALSE(model.ScrollTo(50));
    EXPECT_EQ(model.ThumbFromLine(), 0);

    model.SetThumbSize({13, 4});
    model.SetClientHeight(0);  // no window yet
    model.ScrollToEnd();
    EXPECT_EQ(model.VisibleLines(), 0);
    // With no visible lines the end position equals the count, one past the last valid entry, so
    // it must not be used as an index unchecked.
    EXPECT_EQ(model.FirstLine(), 25);
}

}  // namespace
