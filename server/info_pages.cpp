/*
 * Builds the text pages that answer a client's information requests, and recognises the requests
 * themselves. The functions keep no state and work only on what they are given.
 */
#include "server/info_pages.h"

namespace server {

std::string Top20Page(const std::vector<Account>& best) {
    std::string page = "Top20:";
    // A shorter list gives a shorter page: two accounts make "Top20: 1.Ann(12) 2.Bob(10)", and
    // none leaves just "Top20:".
    const std::size_t count = best.size() < 20 ? best.size() : 20;
    for (std::size_t i = 0; i < count; ++i) {
        page.append(" ").append(std::to_string(i + 1)).append(".").append(best[i].name);
        page.append("(").append(std::to_string(best[i].rating)).append(")");
    }
    return page;
}

std::string StatisticPage(const StatisticFigures& f) {
    return "Statistics: Online:" + std::to_string(f.online) + " Accounts:" + std::to_string(f.accounts) +
           " Games:" + std::to_string(f.games) + " Rating:" + std::to_string(f.own.rating) +
           " Won:" + std::to_string(f.own.wins) + " Lost:" + std::to_string(f.own.losses) +
           " Drawn:" + std::to_string(f.own.draws);
}

std::string NewsPage(std::string_view newsText) {
    if (newsText.size() > kMaxNewsBytes) newsText = newsText.substr(0, kMaxNewsBytes);
    std::string page = "News: ";
    std::string line;
    bool any = false;
    auto endLine = [&] {
        // Empty lines are dropped here, which also makes "\r\n" count as one line end: "a\r\n\nb"
        // becomes "a\r\nb\r\n".
        if (line.empty()) return;
        page.append(line).append("\r\n");
        line.clear();
        any = true;
    };
    for (const char c : newsText) {
        if (c == '\r' || c == '\n')
            endLine();
        else if (c != '\0')
            line += c;
    }
    // The last line may have no line end of its own.
    endLine();
    if (!any) page += "No news\r\n";
    return page;
}

// The whole text must match, capitals included: "top20" gives kNone.
InfoRequest ParseInfoRequest(std::string_view text) {
    if (text == "TOP20") return InfoRequest::kTop20;
    if (text == "STATISTIC") return InfoRequest::kStatistic;
    if (text == "NEWS") return InfoRequest::kNews;
    return InfoRequest::kNone;
}

}  // namespace server
