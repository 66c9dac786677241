/*
 * Feeds server texts to ParseInfoText and compares the page it picks and the lines it returns. The
 * header up to the colon chooses the page and becomes the first line; the rest is cut into words
 * or into CR LF lines depending on the page, and overlong pieces are split further. A text without
 * a known header gives an empty optional, so the result has to be tested before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/chat_pages.h"

namespace {

using Lines = std::vector<std::string>;

struct InfoCase {
    const char* what;
    std::string text;
    ChatPage page;
    Lines lines;
};

TEST(ChatPages, InformationTextsBecomePages) {
    // Blanks separate words on the Top20 and Statistics pages but belong to the line in News,
    // where just one blank after the header is dropped: two blanks leave " indented".
    const InfoCase cases[] = {
        {"news: blank, a two-word CR LF line, a one-word CR LF line",
         "News: two words\r\nword\r\n",
         PAGE_NEWS,
         {"News:", "two words", "word"}},
        {"top20: one line per word",
         "Top20: 1.alice(34) 2.bob(12) 3.carl(5) 4.dora(0)",
         PAGE_TOP20,
         {"Top20:", "1.alice(34)", "2.bob(12)", "3.carl(5)", "4.dora(0)"}},
        {"statistics: runs of blanks and line ends separate words",
         "Statistics: Online:5  Games:100\r\nWon:3",
         PAGE_STATISTICS,
         {"Statistics:", "Online:5", "Games:100", "Won:3"}},
        {"news: empty lines are left out, a last line without CR is kept",
         "News: a\r\n\r\nb c",
         PAGE_NEWS,
         {"News:", "a", "b c"}},
        {"news: the server's text for no news", "News: No news\r\n", PAGE_NEWS, {"News:", "No news"}},
        {"news: blanks inside a line stay", "News:  indented\r\n", PAGE_NEWS, {"News:", " indented"}},
        {"a header alone", "Top20:", PAGE_TOP20, {"Top20:"}},
        {"Cyrillic lines come through whole",
         "News: Турнир в субботу\r\n",
         PAGE_NEWS,
         {"News:", "Турнир в субботу"}},
    };
    for (const InfoCase& c : cases) {
        const std::optional<InfoPage> page = ParseInfoText(c.text);
        // Ends the test on an empty optional, since the checks below dereference it.
        ASSERT_TRUE(page) << c.what;
        EXPECT_EQ(page->page, c.page) << c.what;
        EXPECT_EQ(page->lines, c.lines) << c.what;
    }
}

TEST(ChatPages, TextsWithoutAKnownHeaderAreIgnored) {
    for (const char* text : {"", "   ", "Hello: there", "top20: lower case", "Top20 no colon", "News"})
        EXPECT_FALSE(ParseInfoText(text)) << text;
}

TEST(ChatPages, LongPiecesAreSplitAtTheCharacterLimit) {
    const std::string word(2500, 'x');
    std::optional<InfoPage> page = ParseInfoText("Top20: " + word + " next");
    ASSERT_TRUE(page);
    // 2500 = 1999 + 501, and "next" opens an entry of its own instead of filling up the short
    // piece.
    EXPECT_EQ(page->lines, (Lines{"Top20:", std::string(1999, 'x'), std::string(501, 'x'), "next"}));

    // A CR LF line of 4000 characters gives 1999 + 1999 + 2, and the next line follows as its own.
    page = ParseInfoText("News: " + std::string(4000, 'n') + "\r\nend\r\n");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lines, (Lines{"News:", std::string(1999, 'n'), std::string(1999, 'n'), "nn", "end"}));

    // The limit counts characters, and a two-byte character is never cut in two.
    std::string cyrillic;
    for (int i = 0; i < 2000; ++i) cyrillic += "ж";
    page = ParseInfoText("Statistics: " + cyrillic);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->lines.size(), 3u);
    // Each "ж" takes two bytes in UTF-8, so 1999 characters are 3998 bytes and the 2000th goes to
    // the next line.
    EXPECT_EQ(page->lines[1].size(), 1999u * 2);
    EXPECT_EQ(page->lines[2], "ж");
}

}  // namespace
