#pragma once
// The readers of our text resources take LF and CR LF line ends alike: a text without CR reads
// the same once every LF is made CR LF.
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The text with CR LF line ends, or nothing when it already holds a CR.
inline std::optional<std::string> WithCrLf(std::string_view text) {
    if (text.find('\r') != std::string_view::npos) return std::nullopt;
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace fuzz
