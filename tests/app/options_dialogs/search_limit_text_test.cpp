// The text form of the search limits: what each limit type shows on which page, and how typed
// texts come back into the dialogs' bounds.
#include "app/dialogs/search_limit_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the conversion between a search limit and the page number and two texts that the dialogs
// edit. FromLimit picks the page and writes the numbers, ToLimit reads them back and forces them
// into range, and SetText guards the fixed size of a text. The same page number means different
// things for the primary and the secondary form, so the flag passed to FromLimit must be passed to
// ToLimit as well. The tests take each direction alone, then both in a row, and last the size
// rule.
TEST(SearchLimitText, FromLimitFillsThePageAndTexts) {
    struct Case {
        SearchLimit limit;
        bool secondary;
        int page;
        std::string text1, text2;
    } cases[] = {
        {{LIMIT_PLIES, 7, 99}, false, 0, "7", ""},
        {{LIMIT_SECONDS, 1000, 0}, false, 1, "1000", ""},
        {{LIMIT_GAME, 99, 30}, false, 2, "30", ""},
        {{LIMIT_TOURNAMENT, 40, 120}, false, 3, "40", "120"},
        {{LIMIT_NONE, 5, 6}, false, 4, "", ""},
        {{LIMIT_PLIES, 3, 0}, true, 0, "3", ""},
        {{LIMIT_SECONDS, 60, 0}, true, 0, "60", ""},
        {{LIMIT_GAME, 0, 45}, true, 1, "45", ""},
        {{LIMIT_TOURNAMENT, 20, 10}, true, 2, "20", "10"},
        {{LIMIT_NONE, 0, 0}, true, 0, "", ""},
        // The widest numbers still fit, and a type no page shows reads as none.
        {{LIMIT_SECONDS, -2147483647 - 1, 0}, false, 1, "-2147483648", ""},
        {{5, 1, 2}, false, 4, "", ""},
        {{5, 1, 2}, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SearchLimitText text;
        // Old texts are put in first to show that FromLimit also empties the ones a type does not
        // use.
        SearchLimitText::SetText(text.text1, "old");
        SearchLimitText::SetText(text.text2, "old");
        // Succeeds even for a type that has no page. A game limit shows its second value:
        // {LIMIT_GAME, 99, 30} gives "30", and the 99 appears nowhere.
        EXPECT_TRUE(text.FromLimit(c.limit, c.secondary));
        const std::string where =
            std::to_string(c.limit.GetType()) + (c.secondary ? " secondary" : " primary");
        EXPECT_EQ(text.page, c.page) << where;
        EXPECT_EQ(std::string(text.text1), c.text1) << where;
        EXPECT_EQ(std::string(text.text2), c.text2) << where;
    }
}

// Text that is no number counts as 0 and gets the page's fallback: 2 plies, 1 second, 10 minutes
// or 10 moves. Too large a number is cut to the upper bound, so 25 plies become 20. A negative
// number goes to the upper bound for plies and seconds (-3 gives 20) but to the fallback for the
// minutes of a game (-7 gives 10). That 10 is not a lower bound, since 5 minutes stay 5.
TEST(SearchLimitText, ToLimitBringsTextsIntoTheDialogBounds) {
    // The 77 and 88 are easy to spot in a result, which shows which value a page left alone.
    const SearchLimit before(LIMIT_TOURNAMENT, 77, 88);
    struct Case {
        int page;
        bool secondary;
        const char* text1;
        const char* text2;
        SearchLimit expected;  // the values a type does not use keep what the limit held
    } cases[] = {
        {0, false, "0", "", {LIMIT_PLIES, 2, 88}},
        {0, false, "25", "", {LIMIT_PLIES, 20, 88}},
        {0, false, "-3", "", {LIMIT_PLIES, 20, 88}},
        {0, false, "15", "", {LIMIT_PLIES, 15, 88}},
        {0, false, "abc", "", {LIMIT_PLIES, 2, 88}},
        {0, false, " 4x", "", {LIMIT_PLIES, 4, 88}},
        {1, false, "0", "", {LIMIT_SECONDS, 1, 88}},
        {1, false, "5000", "", {LIMIT_SECONDS, 1000, 88}},
        {1, false, "-1", "", {LIMIT_SECONDS, 1000, 88}},
        {1, false, "1000", "", {LIMIT_SECONDS, 1000, 88}},
        {2, false, "0", "", {LIMIT_GAME, 77, 10}},
        {2, false, "600", "", {LIMIT_GAME, 77, 500}},
        {2, false, "5", "", {LIMIT_GAME, 77, 5}},
        {2, false, "-7", "", {LIMIT_GAME, 77, 10}},
        {3, false, "0", "600", {LIMIT_TOURNAMENT, 10, 500}},
        {3, false, "250", "0", {LIMIT_TOURNAMENT, 200, 10}},
        {3, false, "40", "120", {LIMIT_TOURNAMENT, 40, 120}},
        {4, false, "9", "9", {LIMIT_NONE, 77, 88}},
        // Numbers past any integer saturate instead of overflowing.
        {0, false, "9999999999999999999", "", {LIMIT_PLIES, 20, 88}},
        {2, false, "-999999999999999999", "", {LIMIT_GAME, 77, 10}},
        {3, false, "9999999999999999999", "9999999999999999999", {LIMIT_TOURNAMENT, 200, 500}},
        // Secondary pages: none, a game in N minutes, N moves in M minutes.
        {0, true, "5", "5", {LIMIT_NONE, 77, 88}},
        {1, true, "30", "", {LIMIT_GAME, 77, 30}},
        {1, true, "0", "", {LIMIT_GAME, 77, 10}},
        {2, true, "20", "600", {LIMIT_TOURNAMENT, 20, 500}},
        {3, true, "20", "600", {LIMIT_NONE, 77, 88}},
    };
    for (const Case& c : cases) {
        SearchLimitText text;
        text.page = c.page;
        // A refused text would leave the field as it was, and the row would then test something
        // else, so the test stops here.
        ASSERT_TRUE(SearchLimitText::SetText(text.text1, c.text1));
        ASSERT_TRUE(SearchLimitText::SetText(text.text2, c.text2));
        // A fresh copy for each row, because ToLimit changes just the parts its page covers.
        SearchLimit limit = before;
        EXPECT_TRUE(text.ToLimit(&limit, c.secondary));
        EXPECT_EQ(limit, c.expected) << "page " << c.page << (c.secondary ? " secondary " : " primary ")
                                     << c.text1 << " / " << c.text2;
    }
}

// The numbers sit at the edges, such as 20 plies, 1 second, 500 minutes and 200 moves, so a bound
// that is off by one would show.
TEST(SearchLimitText, EveryShownLimitComesBackUnchanged) {
    const SearchLimit primaries[] = {
        {LIMIT_PLIES, 20, 0}, {LIMIT_SECONDS, 1, 0}, {LIMIT_GAME, 0, 500}, {LIMIT_TOURNAMENT, 200, 1}};
    for (const SearchLimit& limit : primaries) {
        SearchLimitText text;
        text.FromLimit(limit, false);
        SearchLimit back;
        // The type is wrong on purpose but the numbers are right, because ToLimit does not write a
        // value its type has no use for.
        back.Set(LIMIT_NONE, limit.Value1(), limit.Value2());
        text.ToLimit(&back, false);
        EXPECT_EQ(back, limit) << limit.GetType();
    }
    // Plies and seconds are left out: they open the page for no limit and would come back as
    // LIMIT_NONE.
    const SearchLimit secondaries[] = {{LIMIT_NONE, 0, 0}, {LIMIT_GAME, 0, 30}, {LIMIT_TOURNAMENT, 40, 60}};
    for (const SearchLimit& limit : secondaries) {
        SearchLimitText text;
        text.FromLimit(limit, true);
        // Starts as plies, so that even the row with no limit must have its type written.
        SearchLimit back(LIMIT_PLIES, limit.Value1(), limit.Value2());
        text.ToLimit(&back, true);
        EXPECT_EQ(back, limit) << limit.GetType();
    }
}

// A text has 20 bytes with its closing zero, so 19 characters are the most it takes. A longer text
// is refused whole, not cut, and the old one stays.
TEST(SearchLimitText, ATextOfTwentyBytesOrMoreIsRefused) {
    SearchLimitText text;
    EXPECT_TRUE(SearchLimitText::SetText(text.text1, std::string(19, '7')));
    EXPECT_EQ(std::string(text.text1), std::string(19, '7'));
    EXPECT_FALSE(SearchLimitText::SetText(text.text1, std::string(20, '8')));
    EXPECT_EQ(std::string(text.text1), std::string(19, '7'));
    EXPECT_TRUE(SearchLimitText::SetText(text.text1, ""));
    EXPECT_EQ(std::string(text.text1), "");
}

}  // namespace
