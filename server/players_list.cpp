/*
 * Writes the entries in the order given, without escaping names; an empty list gives an empty
 * text.
 */
#include "server/players_list.h"

namespace server {

std::string PlayersListText(const std::vector<PlayerEntry>& players) {
    std::string text;
    for (const PlayerEntry& p : players) {
        text += p.name;
        text += '(';
        text += std::to_string(p.rating);
        text += ')';
        text += p.free ? '1' : '0';
        text += '\n';
    }
    return text;
}

}  // namespace server
