/*
 * Splits the script on whitespace and fails unless a word and two whole integers come first.
 */
#include "skinui/anim_script.h"

#include <charconv>
#include <sstream>

namespace {

bool ReadInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The number must fill the word: "12" passes, "12px" stops early and fails, and so does "+5".
    return !word.empty() && error == std::errc() && stop == end;
}

}  // namespace

std::optional<AnimScript> ParseAnimScript(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string word, x, y;
    AnimScript script;
    if (!(in >> word >> x >> y) || !ReadInt(x, script.position.x) || !ReadInt(y, script.position.y))
        return std::nullopt;
    for (std::string name; in >> name;) script.frames.push_back(name);
    return script;
}
