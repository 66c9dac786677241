/*
 * Turns a table's text into glyph columns, and lines of text into placements. Parse yields image
 * names and pairs of character and column; the constructor packs the pairs into 16-bit arrays
 * closed by the strip width; Layout decodes, upper-cases and looks up each character. Table and
 * text go through the same UTF-8 decoder, so their characters compare equal.
 */
#include "skinui/digit_glyphs.h"

#include <algorithm>
#include <charconv>

namespace {

// Carriage return counts as blank, so trimming also removes what CR LF leaves behind.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t n = 0;
    while (n < s.size() && !IsBlank(s[n])) ++n;
    std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

// Splits off the first line, without its line end.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a line end the whole rest is consumed; npos + 1 would wrap to 0 and Parse would
    // never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// The code point at text[i], moving i past it; a malformed byte is U+FFFD and one byte long.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead's payload bits. For C3 A9, extra is 1: C3 & 1F is 3, and 3 << 6
    // joined with 29 gives E9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh.
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Applied to the text but not to the table, so an entry for a lower-case ASCII letter is never
// drawn.
char32_t Upper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

std::optional<DigitGlyphs::Source> DigitGlyphs::Parse(std::string_view text) {
    Source source;
    std::string_view header = NextLine(text);
    source.colourImage = std::string(NextWord(header));
    source.maskImage = std::string(NextWord(header));
    if (source.colourImage.empty() || source.maskImage.empty()) return std::nullopt;
    while (!text.empty()) {
        std::string_view line = Trim(NextLine(text));
        if (line.empty()) continue;
        std::size_t i = 0;
        const char32_t ch = DecodeOne(line, i);
        line.remove_prefix(i);
        const std::string_view number = NextWord(line);
        int x = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), x);
        // The whole word must be a number, so "12x" stops the reading. The upper limits keep both
        // values within the 16-bit arrays.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || x < 0 ||
            x > 0xFFFF || ch > 0xFFFF)
            break;
        source.glyphs.emplace_back(ch, x);
    }
    return source;
}

DigitGlyphs::DigitGlyphs(const std::vector<std::pair<char32_t, int>>& glyphs, int stripWidth) {
    for (const auto& [ch, x] : glyphs) {
        m_characters.push_back(static_cast<uint16_t>(ch));
        m_starts.push_back(static_cast<uint16_t>(std::clamp(x, 0, 0xFFFF)));
    }
    // This closing entry lets Width read m_starts[i + 1] for the last glyph as well.
    m_starts.push_back(static_cast<uint16_t>(std::clamp(stripWidth, 0, 0xFFFF)));
}

// A table whose columns do not increase, or run past the strip, gets no glyph there rather
// than a rectangle outside the image.
int DigitGlyphs::Width(int i) const {
    const int stripWidth = m_starts.back();
    // With starts 0 and 6 and a strip 11 wide, the widths are 5 and 4. Starts 6 then 4 would give
    // -3, which becomes 0.
    const int right = std::min<int>(m_starts[i + 1] - 1, stripWidth);
    return std::max(right - m_starts[i], 0);
}

int DigitGlyphs::Find(char32_t ch) const {
    for (int i = 0; i < Count(); ++i)
        if (m_characters[i] == ch) return i;
    return -1;
}

std::vector<GlyphPlacement> DigitGlyphs::Layout(std::string_view text, int x, int pitch) const {
    std::vector<GlyphPlacement> out;
    int pen = x;
    // DecodeOne advances i by whole characters, so a multi-byte character still moves the pen by
    // one pitch.
    for (std::size_t i = 0; i < text.size(); pen += pitch) {
        const int glyph = Find(Upper(DecodeOne(text, i)));
        if (glyph >= 0 && Width(glyph) > 0) out.push_back({SourceX(glyph), Width(glyph), pen});
    }
    return out;
}
