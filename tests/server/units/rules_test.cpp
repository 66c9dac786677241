// The server's pure pieces: which names it takes, the texts of its pages and
// players list, and its command line.
#include <gtest/gtest.h>

#include "server/command_line.h"
#include "server/info_pages.h"
#include "server/name_rules.h"
#include "server/players_list.h"

namespace server {
namespace {

// Names are raw bytes, one per character, so the Cyrillic ones are spelled as escapes. The name
// with a zero byte needs its explicit length of 5: built from a plain literal it would stop at the
// zero and become "nul", an acceptable name. Lengths 24 and 25 pin both sides of the limit.
TEST(NameRules, AcceptsShortNamesWithoutSeparators) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"alice", true},
        {"Bob_2.x-y", true},
        {"\xD8\xE0\xF5", true},  // "Шах" in the code page
        {"\xA8\xB8", true},      // "Ёё"
        {std::string(24, 'n'), true},
        {std::string(25, 'n'), false},  // would not fit the clients' 49-character list line
        {"", false},
        {"Enter Youre Name", false},  // blanks split Top20 words
        {"a=b", false},               // the client's own forbidden character
        {"a(1)", false},              // ambiguous in "name(rating)status"
        {"a:b", false},               // ambiguous in the chat's "name:text"
        {"tab\there", false},
        {std::string("nul\0x", 5), false},
        {"a/b", false},
        {"\x98", false},  // the one byte the code page leaves unassigned
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

// No players gives an empty text, not a lone line feed. A negative rating keeps its sign inside
// the brackets.
TEST(PlayersList, OneLineFeedEndedLinePerPlayer) {
    EXPECT_EQ(PlayersListText({}), "");
    EXPECT_EQ(PlayersListText({{"Alice", 12, true}, {"Bob", -4, false}}), "Alice(12)1\nBob(-4)0\n");
}

TEST(InfoPages, Top20ListsAtMostTwentyNumberedWords) {
    // Ratings fall from 50 to 26, so place n holds p(n-1) rated 51-n: place 20 is p19 with 50 - 19
    // = 31, and p20 is the first left out.
    std::vector<Account> best;
    for (int i = 0; i < 25; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        best.push_back(Account{name, "", 50 - i});
    }
    const std::string page = Top20Page(best);
    // rfind from position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(page.rfind("Top20: 1.p0(50) 2.p1(49) ", 0), 0u) << page;
    EXPECT_NE(page.find(" 20.p19(31)"), std::string::npos);
    EXPECT_EQ(page.find(".p20("), std::string::npos);
    // Each entry brings its own leading blank, so an empty table ends right at the colon.
    EXPECT_EQ(Top20Page({}), "Top20:");
    EXPECT_EQ(Top20Page({Account{"neg", "", -6}}), "Top20: 1.neg(-6)");
}

TEST(InfoPages, StatisticsAreTheRequestersOwnFigures) {
    StatisticFigures f;
    f.online = 3;
    f.accounts = 7;
    f.games = 11;
    // The four numbers are rating, won, lost and drawn in that order; all differ, so two swapped
    // fields would fail the test.
    f.own = Account{"me", "", 4, 3, 1, 2};
    EXPECT_EQ(StatisticPage(f), "Statistics: Online:3 Accounts:7 Games:11 Rating:4 Won:3 Lost:1 Drawn:2");
}

TEST(InfoPages, NewsLinesEndWithCrLfAfterOneBlank) {
    struct Case {
        std::string file;
        std::string page;
    };
    // CR, LF and CR LF each end a line, empty lines vanish, a missing last line end is supplied
    // and zero bytes are dropped. A file of nothing but line ends therefore counts as no news.
    const Case cases[] = {
        {"", "News: No news\r\n"},
        {"\n\r\n", "News: No news\r\n"},
        {"Open day\nTwo words\n", "News: Open day\r\nTwo words\r\n"},
        {"dos\r\nlines\r\n", "News: dos\r\nlines\r\n"},
        {"old mac\rlast without end", "News: old mac\r\nlast without end\r\n"},
        {"blank\n\n\nlines", "News: blank\r\nlines\r\n"},
        {std::string("ze\0ro", 5), "News: zero\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(NewsPage(c.file), c.page);
    // A huge file is cut, never sent whole.
    EXPECT_LE(NewsPage(std::string(100000, 'x')).size(), kMaxNewsBytes + 16);
}

TEST(InfoPages, RequestsAreTheThreeExactWords) {
    EXPECT_EQ(ParseInfoRequest("TOP20"), InfoRequest::kTop20);
    EXPECT_EQ(ParseInfoRequest("STATISTIC"), InfoRequest::kStatistic);
    EXPECT_EQ(ParseInfoRequest("NEWS"), InfoRequest::kNews);
    // Another case, a trailing blank or a longer word is enough to make a request unknown.
    for (const char* other : {"", "top20", "NEWS ", "STATISTICS", "CHAT"})
        EXPECT_EQ(ParseInfoRequest(other), InfoRequest::kNone) << other;
}

TEST(CommandLine, PortAndDataFolder) {
    std::string error;
    auto options = ParseCommandLine({}, &error);
    // ASSERT stops the test here, because the lines below dereference the result.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 1301);
    EXPECT_EQ(options->dataFolder, "");
    options = ParseCommandLine({"--port", "0", "--data", "/tmp/x"}, &error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->dataFolder, "/tmp/x");
    EXPECT_FALSE(options->help || options->version);
    for (const char* flag : {"--help", "-h", "--version"}) {
        SCOPED_TRACE(flag);
        options = ParseCommandLine({"--port", "7", flag}, &error);
        ASSERT_TRUE(options);
        // Both "--help" and "-h" set help alone. The flag is wrapped in std::string because
        // comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(options->help, std::string(flag) != "--version");
        EXPECT_EQ(options->version, std::string(flag) == "--version");
    }
    EXPECT_NE(UsageText().find("--data FOLDER"), std::string::npos);
    // 65536 is one past the highest port, while 0 is accepted above. An empty folder is refused
    // when given, though it is the default when "--data" is absent.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"}, {"--port", "65536"}, {"--port", "12x"}, {"--port", "-1"}, {"--data", ""}, {"--verbose"}};
    for (const auto& args : bad) {
        // Cleared each round, so that a message left by the previous case cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(ParseCommandLine(args, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace server
