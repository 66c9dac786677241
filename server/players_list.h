#pragma once
// The players list as clients read it: one "name(rating)status" line per
// player, each ended by a line feed, status 1 for a player free for a game and
// 0 for a busy one.
#include <string>
#include <vector>

namespace server {

struct PlayerEntry {
    std::string name;
    int rating = 0;
    bool free = true;
};

std::string PlayersListText(const std::vector<PlayerEntry>& players);

}  // namespace server
