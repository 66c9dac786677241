/*
 * Turns the text after a script keyword into rectangles and a font name, giving no result unless
 * each field parses.
 */
#include "app/frame/view_lines.h"

#include <charconv>
#include <sstream>

namespace {

bool ReadRect(std::istream& in, plat::Rect& rect) {
    int* fields[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    for (int* field : fields) {
        std::string word;
        if (!(in >> word)) return false;
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, *field);
        // The number must fill the whole word: "12" passes, "12px" fails.
        if (error != std::errc() || stop != end) return false;
    }
    return true;
}

}  // namespace

std::optional<ClockLine> ParseClockLine(std::string_view rest) {
    std::istringstream in{std::string(rest)};
    ClockLine line;
    // Short-circuiting keeps the reads in script order; words after the font are ignored.
    if (!ReadRect(in, line.white) || !ReadRect(in, line.black) || !(in >> line.font)) return std::nullopt;
    return line;
}

std::optional<LogLine> ParseLogLine(std::string_view rest) {
    std::istringstream in{std::string(rest)};
    LogLine line;
    if (!ReadRect(in, line.rect) || !(in >> line.font)) return std::nullopt;
    return line;
}
