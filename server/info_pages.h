#pragma once
// The three information pages clients ask for. The chat window shows the
// first two one whitespace-separated word per line and the news page one line
// per CR LF line, after one character that follows the header word; the texts
// here are built for exactly that reading. Names never contain white space, so
// each Top20 entry stays one word.
#include <string>
#include <string_view>
#include <vector>

#include "server/account_store.h"

namespace server {

// "Top20: 1.name(rating) 2.name(rating) ..." for at most the first twenty.
std::string Top20Page(const std::vector<Account>& best);

struct StatisticFigures {
    int online = 0;
    int accounts = 0;
    int games = 0;
    Account own;  // the requester's own figures
};
// "Statistics: Online:5 Accounts:42 Games:100 Rating:12 Won:3 Lost:1 Drawn:2".
std::string StatisticPage(const StatisticFigures& figures);

// "News: " and each line of the news text ended by CR LF. The text's own line
// ends (LF, CR LF or CR) are normalised, zero bytes dropped, blank lines
// kept out (the window would skip them anyway) and the text cut to
// kMaxNewsBytes. Without any line the page says there is no news.
constexpr std::size_t kMaxNewsBytes = 16 * 1024;
std::string NewsPage(std::string_view newsText);

// The kind of page a request text names, or kNone for any other text.
enum class InfoRequest { kNone, kTop20, kStatistic, kNews };
InfoRequest ParseInfoRequest(std::string_view text);

}  // namespace server
