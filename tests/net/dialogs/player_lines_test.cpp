// How a players list is cut into lines and how the own line is left out.
#include "net/player_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(PlayerLines, SplitsAsEveryReaderOfTheListDoes) {
    const std::string a49(49, 'a');
    const std::string b60 = std::string(49, 'b') + "X" + std::string(10, 'c');
    // 50 Cyrillic letters: two bytes each, still 49 characters a line.
    std::string ya49;
    for (int i = 0; i < 49; ++i) ya49 += "я";
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    } cases[] = {
        {"two lines", "anna(12)1\nboris(-3)0\n", {"anna(12)1", "boris(-3)0"}},
        {"last line without a line feed", "anna(12)1\nboris(7)1", {"anna(12)1", "boris(7)1"}},
        {"empty lines are skipped", "\n\nanna(1)1\n\n\nboris(2)0\n\n", {"anna(1)1", "boris(2)0"}},
        {"a 49-character line loses only its line feed", a49 + "\nz(0)1", {a49, "z(0)1"}},
        {"a 50-character line loses its 50th", a49 + "Q\nz(0)1", {a49, "z(0)1"}},
        {"a 60-character line gives the first 49 and the last 10",
         b60 + "\n",
         {std::string(49, 'b'), std::string(10, 'c')}},
        {"the text ends at its first zero", std::string("anna(1)1\nbo\0ris(2)0\n", 21), {"anna(1)1", "bo"}},
        {"code points, not bytes", ya49 + "я" + "z", {ya49, "z"}},
        {"CR LF lines keep the CR", "anna(1)1\r\nb(2)0\r\n", {"anna(1)1\r", "b(2)0\r"}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitPlayerLines(c.text), c.lines) << c.what;
}

TEST(PlayerLines, NameIsEverythingBeforeTheLastParenthesis) {
    const std::pair<const char*, const char*> cases[] = {
        {"anna(12)1", "anna"}, {"a(b)(12)1", "a(b)"}, {"(3)1", ""}, {"noparens", ""}, {"", ""},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(PlayerLineName(line), name) << line;
}

TEST(PlayerLines, OwnLineIsLeftOutByExactName) {
    EXPECT_EQ(OtherPlayerLines("me(10)1\nyou(20)0\n", "me"), (Lines{"you(20)0"}));
    // A name that differs only in letter case is another player.
    EXPECT_EQ(OtherPlayerLines("Me(10)1\nme(11)1\nmeme(3)1\n", "me"), (Lines{"Me(10)1", "meme(3)1"}));
    // A line without a rating has the empty name: only an empty own name drops it.
    EXPECT_EQ(OtherPlayerLines("junk\nme(1)1\n", "me"), (Lines{"junk"}));
}

}  // namespace
