#pragma once
// The chat window's text pages and how an information text from the server becomes one of them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum ChatPage { PAGE_TOP20 = 0, PAGE_STATISTICS = 1, PAGE_NEWS = 2, PAGE_CHAT = 3, kChatPageCount = 4 };

// A page line holds at most this many characters; a longer word or line is split.
constexpr std::size_t kMaxPieceChars = 1999;

struct InfoPage {
    ChatPage page = PAGE_TOP20;
    // The header word first, then one line per word ("Top20:", "Statistics:") or per CR LF line
    // ("News:"); empty pieces are left out.
    std::vector<std::string> lines;
};

// The page an information text fills, or nothing for a text whose first word is no known header.
std::optional<InfoPage> ParseInfoText(std::string_view text);
