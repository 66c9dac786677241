#include "app/frame/buttons_script.h"

#include <charconv>

#include "skinui/layout_script.h"

namespace {

struct KeywordName {
    const char* word;
    FrameKeyword keyword;
};

// The order in which the frame compares a word with its keywords.
constexpr KeywordName kKeywords[] = {
    {"face", FrameKeyword::Face},       {"text", FrameKeyword::Text},   {"jbut", FrameKeyword::Jbut},
    {"display", FrameKeyword::Display}, {"clock", FrameKeyword::Clock}, {"log", FrameKeyword::Log},
    {"figs", FrameKeyword::Figs},       {"blink", FrameKeyword::Blink}, {"info", FrameKeyword::Info},
};

const KeywordName* FindKeyword(std::string_view word) {
    for (const KeywordName& k : kKeywords)
        if (word == k.word) return &k;
    return nullptr;
}

bool ParseInt(std::string_view word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// One line without its end; a CR before the LF is dropped.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// The text after word (a view into line), without the one blank that follows it.
std::string RestAfter(std::string_view line, std::string_view word) {
    std::size_t start = std::size_t(word.data() + word.size() - line.data());
    if (start < line.size()) ++start;
    return std::string(line.substr(start));
}

}  // namespace

FrameScript ReadFrameScript(std::string_view text) {
    FrameScript script;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::vector<std::string_view> words = SplitScriptWords(line);
        const int lineNumber = int(n) + 1;
        // Words that are no keyword are skipped one at a time. `face` and `info` take their own
        // columns and scanning goes on after them; every other keyword takes the rest of its line.
        for (std::size_t w = 0; w < words.size(); ++w) {
            const KeywordName* k = FindKeyword(words[w]);
            if (!k) continue;
            FrameScriptLine entry;
            entry.keyword = k->keyword;
            entry.line = lineNumber;
            if (k->keyword == FrameKeyword::Face) {
                if (w + 1 >= words.size()) {
                    script.faultyLines.push_back(lineNumber);
                    break;
                }
                entry.rest = std::string(words[++w]);
            } else if (k->keyword == FrameKeyword::Info) {
                int v[4] = {};
                bool ok = w + 5 < words.size();
                for (int i = 0; i < 4 && ok; ++i) ok = ParseInt(words[w + 1 + i], v[i]);
                if (!ok) {
                    script.faultyLines.push_back(lineNumber);
                    break;
                }
                entry.rect = {v[0], v[1], v[2], v[3]};
                entry.rest = std::string(words[w + 5]);
                w += 5;
            } else {
                entry.rest = RestAfter(line, words[w]);
                script.lines.push_back(std::move(entry));
                break;
            }
            script.lines.push_back(std::move(entry));
        }
    }
    return script;
}

const char* FrameKeywordName(FrameKeyword keyword) {
    for (const KeywordName& k : kKeywords)
        if (k.keyword == keyword) return k.word;
    return "?";
}
