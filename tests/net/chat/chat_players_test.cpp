#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/chat_player_columns.h"
#include "net/chat_player_info.h"
#include "net/pixel_scroll.h"

namespace {

struct LineCase {
    const char* line;
    std::string name;
    int rating;
    int status;
};

TEST(ChatPlayerInfo, FieldsFromAPlayerLine) {
    const LineCase cases[] = {
        {"alice(34)1", "alice", 34, 1},
        {"bob(12)0", "bob", 12, 0},  // busy
        {"carl(5)x", "carl", 5, 0},  // a status that is no digit reads as busy
        {"dora(7)7", "dora", 7, 7},
        {"no bracket 1", "", 0, 1},      // without "(": no name, no rating
        {"a(b)c(-4)1", "a(b)c", -4, 1},  // only the last "(" ends the name
        {"eve()1", "eve", 0, 1},         // nothing between the brackets
        {"fay(12abc)1", "fay", 12, 1},   // the number at the start counts
        {"gus)(3", "gus)", 0, 3},        // ")" before the last "(": nothing enclosed
        {"hal(99999999999)1", "hal", 2147483647, 1},
        {"Жанна(15)1", "Жанна", 15, 1},
        {"", "", 0, 0},
    };
    for (const LineCase& c : cases) {
        const ChatPlayerInfo info = ChatPlayerInfo::FromLine(c.line);
        EXPECT_EQ(info.name, c.name) << c.line;
        EXPECT_EQ(info.rating, c.rating) << c.line;
        EXPECT_EQ(info.status, c.status) << c.line;
        EXPECT_EQ(info.IsFree(), c.status != 0) << c.line;
    }
}

std::vector<std::string> Names(const std::vector<ChatPlayerInfo>& players) {
    std::vector<std::string> names;
    for (const auto& p : players) names.push_back(p.name);
    return names;
}

std::vector<ChatPlayerInfo> Players(std::initializer_list<const char*> lines) {
    std::vector<ChatPlayerInfo> players;
    for (const char* l : lines) players.push_back(ChatPlayerInfo::FromLine(l));
    return players;
}

TEST(ChatPlayerInfo, SortsByRatingHighestFirstKeepingTiesInOrder) {
    auto players = Players({"a(5)1", "b(9)1", "c(5)1", "d(-1)1", "e(9)1", "f(5)1"});
    SortPlayers(players, SORT_BY_RATING);
    EXPECT_EQ(Names(players), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));
}

TEST(ChatPlayerInfo, SortsByNameInTheWireCodePagesByteOrder) {
    // Capitals before small letters, Latin before Cyrillic, and the code page's own order for
    // Cyrillic: "ё" (0xB8) comes before "а" (0xE0), although its code point comes after "я".
    auto players = Players({"bob(1)1", "Zed(1)1", "ёлка(1)1", "яша(1)1", "аня(1)1", "Bob(1)1", "bob(2)1"});
    SortPlayers(players, SORT_BY_NAME);
    EXPECT_EQ(Names(players), (std::vector<std::string>{"Bob", "Zed", "bob", "bob", "ёлка", "аня", "яша"}));
    EXPECT_EQ(players[2].rating, 1);  // equal names keep their order
    EXPECT_EQ(players[3].rating, 2);
}

TEST(ChatPlayerColumns, ClickBandsExcludeTheirEdges) {
    const struct {
        int x;
        PlayerClick click;
    } cases[] = {
        {0, PlayerClick::None},      {105, PlayerClick::None},    {106, PlayerClick::None},
        {107, PlayerClick::Message}, {115, PlayerClick::Message}, {116, PlayerClick::None},
        {117, PlayerClick::Game},    {125, PlayerClick::Game},    {126, PlayerClick::None},
        {-3, PlayerClick::None},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerClickAt(c.x), c.click) << c.x;
}

TEST(ChatPlayerColumns, RowsUnderAClick) {
    const struct {
        int y;
        double offset;
        int lineHeight;
        int count;
        int row;
    } cases[] = {
        {0, 0, 16, 3, 0},    {15, 0, 16, 3, 0},  {16, 0, 16, 3, 1},
        {47, 0, 16, 3, 2},   {48, 0, 16, 3, -1},  // below the last row
        {5, 20.5, 16, 3, 1},                      // scrolled by pixels
        {10, 0, 0, 3, -1},                        // before any painting there is no line height
        {0, 0, 16, 0, -1},                        // an empty list
        {-1, 0, 16, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerRowAt(c.y, c.offset, c.lineHeight, c.count), c.row) << c.y << " " << c.offset;
}

TEST(PixelScroll, FirstLineAndItsPlaceFollowTheThumb) {
    const struct {
        const char* what;
        int count, s, h;
        double ratio;
        int extra;
        PixelScroll want;
    } cases[] = {
        // 10 lines of 16 in a 100-pixel view: 60 pixels to scroll.
        {"top", 10, 16, 100, 0.0, 1, {0, 0, 0.0, 7}},
        {"bottom", 10, 16, 100, 1.0, 1, {3, -12, 60.0, 10}},
        {"middle", 10, 16, 100, 0.5, 1, {1, -14, 30.0, 8}},
        {"two extra rows for the players list", 10, 16, 100, 0.0, 2, {0, 0, 0.0, 8}},
        {"a page that fits never scrolls", 5, 16, 100, 1.0, 1, {0, 0, 0.0, 5}},
        {"exactly full never scrolls", 5, 20, 100, 0.7, 1, {0, 0, 0.0, 5}},
        {"empty", 0, 16, 100, 0.5, 1, {0, 0, 0.0, 0}},
        {"no line height yet", 10, 0, 100, 0.5, 1, {0, 0, 0.0, 0}},
    };
    for (const auto& c : cases) {
        const PixelScroll got = ComputePixelScroll(c.count, c.s, c.h, c.ratio, c.extra);
        EXPECT_EQ(got.first, c.want.first) << c.what;
        EXPECT_EQ(got.y, c.want.y) << c.what;
        EXPECT_DOUBLE_EQ(got.offset, c.want.offset) << c.what;
        EXPECT_EQ(got.end, c.want.end) << c.what;
    }
}

}  // namespace
