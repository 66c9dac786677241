/*
 * Checks the parsers for the clock and log script lines, with complete lines and with ones that
 * must be refused.
 */
#include "app/frame/view_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewLines, ClockLine) {
    // The leading space and the line end must not reach the numbers or the font name.
    const auto line = ParseClockLine(" 70 12 150 28 675 12 755 28 digits\r\n");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->white, (plat::Rect{70, 12, 150, 28}));
    EXPECT_EQ(line->black, (plat::Rect{675, 12, 755, 28}));
    EXPECT_EQ(line->font, "digits");
    for (const char* bad : {"", "70 12 150 28 675 12 755 28", "70 12 150 28 675 x 755 28 digits"})
        EXPECT_FALSE(ParseClockLine(bad)) << bad;
}

TEST(ViewLines, LogLine) {
    const auto line = ParseLogLine("659 237 798 421 digits");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->rect, (plat::Rect{659, 237, 798, 421}));
    EXPECT_EQ(line->font, "digits");
    // Reading 4x1 as 4 would leave x1 to pass for the font.
    for (const char* bad : {"", "659 237 798 421", "659 237 798 4x1 digits"})
        EXPECT_FALSE(ParseLogLine(bad)) << bad;
}

}  // namespace
