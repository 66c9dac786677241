#include "net/chat_pages.h"

#include <algorithm>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Appends piece in parts of at most kMaxPieceChars characters (UTF-8 code points), never
// cutting a character in two.
void AppendPiece(std::vector<std::string>& lines, std::string_view piece) {
    while (!piece.empty()) {
        std::size_t end = 0;
        for (std::size_t chars = 0; end < piece.size() && chars < kMaxPieceChars; ++chars) {
            ++end;
            while (end < piece.size() && (static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) ++end;
        }
        lines.emplace_back(piece.substr(0, end));
        piece.remove_prefix(end);
    }
}

// The next word after white space; pos moves past it.
std::string_view NextWord(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSpace(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

}  // namespace

std::optional<InfoPage> ParseInfoText(std::string_view text) {
    std::size_t pos = 0;
    const std::string_view header = NextWord(text, pos);
    InfoPage result;
    bool lineMode = false;
    if (header == "Top20:") {
        result.page = PAGE_TOP20;
    } else if (header == "Statistics:") {
        result.page = PAGE_STATISTICS;
    } else if (header == "News:") {
        result.page = PAGE_NEWS;
        lineMode = true;
    } else {
        return std::nullopt;
    }
    result.lines.emplace_back(header);
    if (pos < text.size()) ++pos;  // the separator after the header
    while (pos < text.size()) {
        if (lineMode) {
            const std::size_t cr = text.find('\r', pos);
            const std::size_t end = cr == std::string_view::npos ? text.size() : cr;
            AppendPiece(result.lines, text.substr(pos, end - pos));
            // The CR and the character after it (its LF).
            pos = end == text.size() ? end : std::min(end + 2, text.size());
        } else {
            AppendPiece(result.lines, NextWord(text, pos));
        }
    }
    return result;
}
