#pragma once
// One entry of the chat window's players list, read from a line of the server's players list
// ("name(rating)status"), and the list's two orders.
#include <string>
#include <string_view>
#include <vector>

struct ChatPlayerInfo {
    std::string name;  // before the line's last "("; "" without one
    int rating = 0;    // the number at the start of what the last "(" and the last ")" enclose
    int status = 0;    // the line's last character as a digit: nonzero = free for a game

    static ChatPlayerInfo FromLine(std::string_view line);
    bool IsFree() const { return status != 0; }
};

enum ChatSortMode { SORT_BY_NAME = 0, SORT_BY_RATING = 1 };

// By name in ascending byte order of the wire's code page (letter case counts), or by rating,
// highest first. Players that compare equal keep their order.
void SortPlayers(std::vector<ChatPlayerInfo>& players, int mode);
