#include "net/chat_player_info.h"

#include <algorithm>
#include <climits>

#include "platform/sock/cp1251.h"

namespace {

// Leading blanks, a sign and digits, as the C library reads a number; clamped to int.
int LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

ChatPlayerInfo ChatPlayerInfo::FromLine(std::string_view line) {
    ChatPlayerInfo info;
    const std::size_t open = line.rfind('(');
    if (open != std::string_view::npos) {
        info.name = line.substr(0, open);
        const std::size_t close = line.rfind(')');
        // A ")" before the last "(" (or none) encloses nothing.
        if (close != std::string_view::npos && close > open)
            info.rating = LeadingNumber(line.substr(open + 1, close - open - 1));
    }
    if (!line.empty() && line.back() >= '0' && line.back() <= '9') info.status = line.back() - '0';
    return info;
}

void SortPlayers(std::vector<ChatPlayerInfo>& players, int mode) {
    // A stable sort gives exactly what repeated passes of neighbour exchanges on a strict
    // inequality give, in far fewer steps for a long list.
    if (mode == SORT_BY_RATING) {
        std::stable_sort(
            players.begin(), players.end(),
            [](const ChatPlayerInfo& a, const ChatPlayerInfo& b) { return a.rating > b.rating; });
        return;
    }
    struct Keyed {
        std::string key;
        ChatPlayerInfo info;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(players.size());
    for (ChatPlayerInfo& p : players) keyed.push_back({plat::Utf8ToCp1251(p.name), std::move(p)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::lexicographical_compare(
            a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
            [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    });
    for (std::size_t i = 0; i < players.size(); ++i) players[i] = std::move(keyed[i].info);
}
