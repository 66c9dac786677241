/*
 * Turns a layout script into parsed control entries and numbered error messages. ReadLayoutScript
 * cuts the text into lines, gives the first to ReadHeader and sends each later one, by its first
 * word, to a column reader or to ReadScrollBlock, which may consume several lines. ReadControl
 * files a column reader's result in entries or its message in errors, so one bad line does not
 * stop the reading. Column readers fill a local spec and assign it to the output only after the
 * last check, so a failed call leaves the caller's object as it was. Words and lines are views
 * into the caller's text, while specs own their strings.
 */
#include "skinui/layout_script.h"

#include <charconv>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Empty text counts as blank, so a lone "}" or a bare "scroll{" passes the checks made with this.
bool IsAllBlank(std::string_view text) {
    for (char c : text)
        if (!IsBlank(c)) return false;
    return true;
}

// One line of the script without its ending; `number` is 1-based.
struct RawLine {
    int number = 0;
    std::string_view text;
};

// The views point into text, which must outlive them. A final LF adds no line: "a\nb\n" and "a\nb"
// both give two, while "a\n\nb" gives three, the empty one keeping the later numbers right. Empty
// text gives no lines at all.
std::vector<RawLine> SplitLines(std::string_view text) {
    std::vector<RawLine> lines;
    int number = 1;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The whole word must be a decimal number that fits an int, so "12px" fails. from_chars takes a
// minus but no plus, hence the plus is removed first. out may be written even when the result is
// false.
bool ParseInt(std::string_view word, int& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Reads the integer columns words[first .. first + count) into `out`.
bool ParseInts(const std::vector<std::string_view>& words, std::size_t first, std::size_t count, int* out,
               std::string& error) {
    // Indexes words without a bounds check, so callers compare the word count first. Slots before
    // the first bad word are already filled when this fails.
    for (std::size_t i = 0; i < count; ++i) {
        if (!ParseInt(words[first + i], out[i])) {
            error = "not a number: \"" + std::string(words[first + i]) + "\"";
            return false;
        }
    }
    return true;
}

// layout is the column list shown to the script's writer: with "NAME x y" and two words the
// message reads "expected NAME x y (3 columns, found 2)".
bool ExpectCount(const std::vector<std::string_view>& words, std::size_t count, const char* layout,
                 std::string& error) {
    if (words.size() == count) return true;
    error = std::string("expected ") + layout + " (" + std::to_string(count) + " columns, found " +
            std::to_string(words.size()) + ")";
    return false;
}

// v holds left, top, right, bottom. An empty rectangle such as 10 0 10 5 is accepted. out is
// written before the check, so callers pass a field of a spec they drop on failure.
bool MakeRect(const int* v, plat::Rect& out, std::string& error) {
    out = {v[0], v[1], v[2], v[3]};
    if (out.right < out.left || out.bottom < out.top) {
        error = "rectangle with right below left or bottom above top";
        return false;
    }
    return true;
}

// v holds red, green, blue. The range is checked before the casts below, which would otherwise
// turn 256 into 0 without a word.
bool MakeColour(const int* v, plat::Pixel& out, std::string& error) {
    for (int i = 0; i < 3; ++i) {
        if (v[i] < 0 || v[i] > 255) {
            error = "colour component outside 0 to 255: " + std::to_string(v[i]);
            return false;
        }
    }
    out = plat::Rgb(std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2]));
    return true;
}

// Spec is named by the caller because it cannot be deduced; parse may be a plain function or a
// lambda. The keyword goes in front of the message, as in "edit: readonly must be 0 or 1".
template <class Spec, class Parse>
void ReadControl(Parse parse, const char* keyword, std::string_view rest, int line, LayoutScript& script) {
    Spec spec;
    std::string error;
    if (parse(rest, spec, error))
        script.entries.push_back({line, std::move(spec)});
    else
        script.errors.push_back({line, std::string(keyword) + ": " + error});
}

// The lambda binds kind, which gives ParseButtonColumns the three-argument form that ReadControl
// calls.
void ReadButton(ButtonKind kind, const char* keyword, std::string_view rest, int line, LayoutScript& script) {
    auto parse = [kind](std::string_view columns, ButtonSpec& spec, std::string& error) {
        return ParseButtonColumns(kind, columns, spec, error);
    };
    ReadControl<ButtonSpec>(parse, keyword, rest, line, script);
}

// The first word may be anything; only the count and the two numbers are checked. "dialog FACE 10
// 20" gives face "FACE" at 10, 20. On failure headerOk stays false and one error is added.
void ReadHeader(const RawLine& line, LayoutScript& script) {
    std::vector<std::string_view> words = SplitScriptWords(line.text);
    std::string error;
    int place[2] = {0, 0};
    // The count comes first, since ParseInts reads words 2 and 3 unchecked.
    if (ExpectCount(words, 4, "a word, FACE, x and y", error) && ParseInts(words, 2, 2, place, error)) {
        script.headerOk = true;
        script.face = std::string(words[1]);
        script.x = place[0];
        script.y = place[1];
        return;
    }
    script.errors.push_back({line.number, "first line: " + error});
}

// Reads the block that follows a `scroll{` line, up to the first "}". Returns the
// index of the block's last line, or `start` when the block is not closed.
std::size_t ReadScrollBlock(const std::vector<RawLine>& lines, std::size_t start, LayoutScript& script) {
    std::string body;
    for (std::size_t i = start + 1; i < lines.size(); ++i) {
        std::string_view text = lines[i].text;
        std::size_t close = text.find('}');
        if (close == std::string_view::npos) {
            body.append(text).push_back('\n');
            continue;
        }
        // The block is dropped, but its closing line is still returned, so its contents are not
        // read again as controls.
        if (!IsAllBlank(text.substr(close + 1))) {
            script.errors.push_back({lines[i].number, "scroll{: text after the closing }"});
            return i;
        }
        // Text before the brace is the body's last line: "abc }" adds "abc " and LF, a lone "}"
        // adds nothing.
        if (!IsAllBlank(text.substr(0, close))) body.append(text.substr(0, close)).push_back('\n');
        script.entries.push_back({lines[start].number, ScrollBlock{std::move(body)}});
        return i;
    }
    // Returning start makes the caller go on with the line right after "scroll{", so the lines of
    // an unclosed block are read as ordinary control lines.
    script.errors.push_back({lines[start].number, "scroll{: the block has no closing }"});
    return start;
}

}  // namespace

// The words are views into text. A run of blanks separates like a single one, and blank text gives
// an empty list.
std::vector<std::string_view> SplitScriptWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // Trailing blanks bring the scan here with nothing between start and i; no empty word is
        // stored for them.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Reads up to two optional style words, then NAME id x y. "check OK 5 10 20" gives style "check",
// state 0, name "OK", id 5 and place 10, 20.
bool ParseButtonColumns(ButtonKind kind, std::string_view columns, ButtonSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    ButtonSpec spec;
    spec.kind = kind;
    std::size_t i = 0;
    if (i < words.size() && (words[i] == "check" || words[i] == "radio")) {
        spec.style = std::string(words[i++]);
        spec.state = 0;
    }
    // This word replaces the style but not the state: "check left OK 5 10 20" ends with style
    // "left" and state 0. Style words are matched before the name, so "left 5 10 20" leaves three
    // words and is refused.
    if (kind != ButtonKind::But && i < words.size() &&
        (words[i] == "left" || words[i] == "right" || words[i] == "type")) {
        spec.style = std::string(words[i++]);
    }
    // The style words are optional, so what remains is counted, not the total. i never passes
    // words.size(), so the subtraction cannot wrap.
    if (words.size() - i != 4) {
        error = "expected NAME id x y after the style words";
        return false;
    }
    int v[3];
    if (!ParseInts(words, i + 1, 3, v, error)) return false;
    spec.name = std::string(words[i]);
    spec.id = v[0];
    spec.x = v[1];
    spec.y = v[2];
    out = std::move(spec);
    return true;
}

// v[k] is word k + 1: v[0] is readonly, v[1] the id, v[2] to v[5] the rectangle, v[6] to v[8] the
// text colour and v[9] to v[11] the background colour.
bool ParseEditColumns(std::string_view columns, EditSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    if (!ExpectCount(words, 13, "NAME readonly id left top right bottom tR tG tB bR bG bB", error)) return false;
    int v[12];
    if (!ParseInts(words, 1, 12, v, error)) return false;
    if (v[0] != 0 && v[0] != 1) {
        error = "readonly must be 0 or 1";
        return false;
    }
    EditSpec spec;
    spec.name = std::string(words[0]);
    spec.readOnly = v[0] == 1;
    spec.id = v[1];
    // The chain stops at the first failure, so error describes that one.
    if (!MakeRect(v + 2, spec.rect, error) || !MakeColour(v + 6, spec.textColour, error) ||
        !MakeColour(v + 9, spec.backColour, error))
        return false;
    out = std::move(spec);
    return true;
}

// v[0] to v[3] are the rectangle, v[4] to v[6] the colour.
bool ParseStaticColumns(std::string_view columns, StaticSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    if (!ExpectCount(words, 8, "NAME left top right bottom R G B", error)) return false;
    int v[7];
    if (!ParseInts(words, 1, 7, v, error)) return false;
    StaticSpec spec;
    spec.name = std::string(words[0]);
    if (!MakeRect(v, spec.rect, error) || !MakeColour(v + 4, spec.colour, error)) return false;
    out = std::move(spec);
    return true;
}

// The font image and the alphabet, words 5 and 6, split the numbers into two groups. The alphabet
// is a single word, so it cannot contain a blank.
bool ParseTextColumns(std::string_view columns, TextSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    if (!ExpectCount(words, 9, "NAME left top right bottom FONTIMAGE ALPHABET cellWidth cellHeight", error))
        return false;
    int rect[4];
    int cell[2];
    if (!ParseInts(words, 1, 4, rect, error) || !ParseInts(words, 7, 2, cell, error)) return false;
    // A cell of no width would never move the drawing position off the window.
    if (cell[0] <= 0 || cell[1] <= 0) {
        error = "cell width and height must be positive";
        return false;
    }
    TextSpec spec;
    spec.name = std::string(words[0]);
    // The script's bottom must be a number but is then replaced: top 20 and cell height 16 give
    // 36, whatever the column says. This precedes MakeRect, so a bottom above top in the script is
    // no error.
    rect[3] = rect[1] + cell[1];
    if (!MakeRect(rect, spec.rect, error)) return false;
    spec.fontImage = std::string(words[5]);
    spec.alphabet = std::string(words[6]);
    spec.cellWidth = cell[0];
    spec.cellHeight = cell[1];
    out = std::move(spec);
    return true;
}

// Words 0 to 15 are the list's rectangle and the background, text, marked and selection colours,
// three numbers each; word 16 is the thumb and words 17 to 20 are the track.
bool ParseListBoxColumns(std::string_view columns, ListBoxSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    if (!ExpectCount(words, 21, "left top right bottom, four R G B colours, THUMB, left top right bottom", error))
        return false;
    int v[16];
    int track[4];
    if (!ParseInts(words, 0, 16, v, error) || !ParseInts(words, 17, 4, track, error)) return false;
    ListBoxSpec spec;
    if (!MakeRect(v, spec.list, error) || !MakeColour(v + 4, spec.backColour, error) ||
        !MakeColour(v + 7, spec.textColour, error) || !MakeColour(v + 10, spec.markedColour, error) ||
        !MakeColour(v + 13, spec.selectionColour, error) || !MakeRect(track, spec.track, error))
        return false;
    spec.thumb = std::string(words[16]);
    out = std::move(spec);
    return true;
}

// The place has no range check, so "logo -5 12" is accepted.
bool ParseImageColumns(std::string_view columns, ImageSpec& out, std::string& error) {
    std::vector<std::string_view> words = SplitScriptWords(columns);
    if (!ExpectCount(words, 3, "NAME x y", error)) return false;
    int v[2];
    if (!ParseInts(words, 1, 2, v, error)) return false;
    out = {std::string(words[0]), v[0], v[1]};
    return true;
}

// A bad header does not end the reading: later controls still land in entries, so callers look at
// headerOk and errors too.
LayoutScript ReadLayoutScript(std::string_view text) {
    LayoutScript script;
    std::vector<RawLine> lines = SplitLines(text);
    if (lines.empty()) {
        script.errors.push_back({1, "first line: the script is empty"});
        return script;
    }
    // The first line is the header even when blank, in which case it is reported as an error.
    ReadHeader(lines[0], script);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        // A CR is not a blank here, so it would become part of a name or other word. SplitLines
        // has already removed the one that belongs to the line ending.
        if (line.text.find('\r') != std::string_view::npos) {
            script.errors.push_back({line.number, "carriage return inside the line"});
            continue;
        }
        std::size_t start = 0;
        while (start < line.text.size() && IsBlank(line.text[start])) ++start;
        std::size_t end = start;
        while (end < line.text.size() && !IsBlank(line.text[end])) ++end;
        std::string_view keyword = line.text.substr(start, end - start);
        // One blank after the keyword belongs to it; the rest is the keyword's.
        std::string_view rest = line.text.substr(end < line.text.size() ? end + 1 : end);

        // The brace is part of the keyword: "scroll {" is an unknown word and is skipped.
        if (keyword == "scroll{") {
            if (IsAllBlank(rest))
                i = ReadScrollBlock(lines, i, script);
            else
                script.errors.push_back({line.number, "scroll{: the block must start on the next line"});
        } else if (keyword == "but") {
            ReadButton(ButtonKind::But, "but", rest, line.number, script);
        } else if (keyword == "jbut") {
            ReadButton(ButtonKind::Jbut, "jbut", rest, line.number, script);
        } else if (keyword == "jbutd") {
            ReadButton(ButtonKind::Jbutd, "jbutd", rest, line.number, script);
        } else if (keyword == "text") {
            ReadControl<TextSpec>(ParseTextColumns, "text", rest, line.number, script);
        } else if (keyword == "edit") {
            ReadControl<EditSpec>(ParseEditColumns, "edit", rest, line.number, script);
        } else if (keyword == "image") {
            ReadControl<ImageSpec>(ParseImageColumns, "image", rest, line.number, script);
        } else if (keyword == "view") {
            // The rest is kept as written, further blanks included.
            script.entries.push_back({line.number, ViewLine{std::string(rest)}});
        } else if (keyword == "listbox") {
            ReadControl<ListBoxSpec>(ParseListBoxColumns, "listbox", rest, line.number, script);
        } else if (keyword == "progress") {
            script.entries.push_back({line.number, ProgressLine{std::string(rest)}});
        } else if (keyword == "static") {
            ReadControl<StaticSpec>(ParseStaticColumns, "static", rest, line.number, script);
        }
        // Any other word, and a blank line, is skipped whole.
    }
    return script;
}
