#include "skinui/scroller_track.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollerTrack, PositionFollowsThePointerUnclamped) {
    struct Case {
        int y, minimum, maximum, travel, expected;
    } cases[] = {
        {57, 0, 9, 114, 4},    // a 134-pixel track with a 20-pixel thumb
        {114, 0, 9, 114, 9},   //
        {0, 0, 9, 114, 0},     //
        {-20, 0, 9, 114, -1},  // above the track: below the minimum
        {200, 0, 9, 114, 15},  // below it: past the maximum
        {-5, 0, 9, 114, 0},    // truncation towards zero
        {50, 0, 9, 0, 0},      // a thumb as tall as the track
        {50, 3, 9, -4, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollerTrack::PositionAt(c.y, c.minimum, c.maximum, c.travel), c.expected) << c.y;
}

TEST(ScrollerTrack, DragMovesTheThumbInsideTheTrack) {
    ScrollerTrack track({18, 134}, {12, 20});
    track.SetRange(0, 9);
    EXPECT_EQ(track.Thumb(), plat::Rect::FromSize(3, 0, 12, 20));
    EXPECT_FALSE(track.ButtonDown({3, 25}));  // below the thumb
    EXPECT_FALSE(track.MouseMove({3, 60}).has_value());
    ASSERT_TRUE(track.ButtonDown({5, 10}));
    EXPECT_EQ(track.MouseMove({5, 67}), 5);  // 67 * 9 / 114
    EXPECT_EQ(track.Thumb().top, 57);
    EXPECT_NEAR(track.PosRatio(), 57.0 / 114.0, 1e-9);
    EXPECT_EQ(track.MouseMove({5, 400}), 31);
    EXPECT_EQ(track.Thumb().bottom, 134);
    EXPECT_EQ(track.MouseMove({5, -300}), -23);
    EXPECT_EQ(track.Thumb().top, 0);
    // The thumb goes by movement, so it stays put until the pointer moves back past the clamp.
    EXPECT_EQ(track.MouseMove({5, -290}), -22);
    EXPECT_EQ(track.Thumb().top, 10);
    track.ButtonUp();
    EXPECT_FALSE(track.MouseMove({5, 30}).has_value());
    EXPECT_EQ(track.Position(), -22);
}

TEST(ScrollerTrack, FullHeightThumbNeverDivides) {
    ScrollerTrack track({18, 40}, {18, 40});
    track.SetRange(0, 9);
    ASSERT_TRUE(track.ButtonDown({1, 1}));
    EXPECT_EQ(track.MouseMove({1, 30}), 0);
    EXPECT_EQ(track.PosRatio(), 0.0);
    EXPECT_EQ(track.Thumb().top, 0);
}

}  // namespace
