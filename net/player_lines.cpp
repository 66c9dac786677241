#include "net/player_lines.h"

namespace {

constexpr int kLineCharacters = 49;

// Bytes of the UTF-8 code point that starts at text[i]; a stray byte counts as one.
std::size_t CharLength(std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::vector<std::string> SplitPlayerLines(std::string_view text) {
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        for (int taken = 0; taken < kLineCharacters && pos < text.size() && text[pos] != '\n'; ++taken)
            pos += CharLength(text, pos);
        if (pos > start) lines.emplace_back(text.substr(start, pos - start));
        // The line feed, or the first character past a full line, is consumed unread.
        if (pos < text.size()) pos += CharLength(text, pos);
    }
    return lines;
}

std::string_view PlayerLineName(std::string_view line) {
    const std::size_t open = line.rfind('(');
    return open == std::string_view::npos ? std::string_view{} : line.substr(0, open);
}

std::vector<std::string> OtherPlayerLines(std::string_view text, std::string_view ownName) {
    std::vector<std::string> lines = SplitPlayerLines(text);
    std::erase_if(lines, [&](const std::string& line) { return PlayerLineName(line) == ownName; });
    return lines;
}
