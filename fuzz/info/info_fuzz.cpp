// The information pages the chat window shows. A text with a known header fills its page with
// non-empty lines that each fit a page line; the server's news page always reads as the news
// page, one line per news line.
#include "net/chat_pages.h"
#include "server/info_pages.h"
#include "support/fuzz_check.h"

namespace {

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void RequireFits(const InfoPage& page) {
    fuzz::Require(!page.lines.empty(), "a page without its header");
    for (const std::string& line : page.lines)
        fuzz::Require(!line.empty() && CodePoints(line) <= kMaxPieceChars,
                      "a page line is empty or too long");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const std::optional<InfoPage> page = ParseInfoText(text)) RequireFits(*page);
    (void)server::ParseInfoRequest(text);

    const std::string news = server::NewsPage(text);
    const std::optional<InfoPage> newsPage = ParseInfoText(news);
    fuzz::Require(newsPage && newsPage->page == PAGE_NEWS, "the server's news page does not read as news");
    RequireFits(*newsPage);
    for (const std::string& line : newsPage->lines)
        fuzz::Require(line.find('\r') == std::string::npos && line.find('\n') == std::string::npos,
                      "a news line holds a line end");
    return 0;
}
