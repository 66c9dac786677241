// The players list as the chat and the dialogs read it. Every line is short and whole; what a
// player's line says about name, rating and status survives being written by the server's
// writer and read again, as long as the written line fits a line of the list.
#include "net/chat_player_info.h"
#include "net/player_lines.h"
#include "server/players_list.h"
#include "support/fuzz_check.h"

namespace {

// Characters as a line of the list counts them: a well-formed UTF-8 sequence is one, and so is
// every byte that is not part of one.
std::size_t Characters(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = c >= 0xC0 && c < 0xE0   ? 2
                             : c >= 0xE0 && c < 0xF0 ? 3
                             : c >= 0xF0 && c < 0xF8 ? 4
                                                     : 1;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
        i += length;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::vector<std::string> lines = SplitPlayerLines(text);
    std::vector<ChatPlayerInfo> players;
    for (const std::string& line : lines) {
        fuzz::Require(
            !line.empty() && line.find('\n') == std::string::npos && line.find('\0') == std::string::npos,
            "a list line is empty or holds a line feed or a zero");
        fuzz::Require(Characters(line) <= 49, "a list line is longer than 49 characters");
        const ChatPlayerInfo info = ChatPlayerInfo::FromLine(line);
        fuzz::Require(info.name == PlayerLineName(line), "the chat and the dialogs read another name");
        players.push_back(info);
    }
    if (!lines.empty()) {
        const std::vector<std::string> others = OtherPlayerLines(text, PlayerLineName(lines.front()));
        fuzz::Require(others.size() < lines.size(), "the own line stays in the list of others");
    }
    SortPlayers(players, SORT_BY_NAME);
    SortPlayers(players, SORT_BY_RATING);
    for (std::size_t i = 1; i < players.size(); ++i)
        fuzz::Require(players[i - 1].rating >= players[i].rating, "the list is not sorted by rating");

    for (const ChatPlayerInfo& player : players) {
        if (player.name.empty()) continue;
        const server::PlayerEntry entry{player.name, player.rating, player.IsFree()};
        const std::string written = server::PlayersListText({entry});
        const std::vector<std::string> read = SplitPlayerLines(written);
        if (Characters(written) > 50) continue;
        fuzz::Require(read.size() == 1, "a written player is not one line");
        const ChatPlayerInfo again = ChatPlayerInfo::FromLine(read.front());
        fuzz::Require(
            again.name == entry.name && again.rating == entry.rating && again.IsFree() == entry.free,
            "a written player reads back otherwise");
    }
    return 0;
}
