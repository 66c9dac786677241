#pragma once
// The glyph table of the bitmap digit font and where a line of text puts its glyphs. Kept apart
// from the image so that the table's reading and the layout arithmetic need no pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One glyph of a laid-out line: its columns in the strip and the x it is drawn at.
struct GlyphPlacement {
    int srcX = 0;
    int width = 0;
    int dstX = 0;
    friend bool operator==(const GlyphPlacement&, const GlyphPlacement&) = default;
};

class DigitGlyphs {
public:
    // What a table resource names: the strip's colour and mask images, and one glyph a line,
    // as its character and the x of its first column in the strip.
    struct Source {
        std::string colourImage;
        std::string maskImage;
        std::vector<std::pair<char32_t, int>> glyphs;
    };

    // Reads a table: a first line with the two image names, then lines "<char> <x>". Lines may
    // end in CR LF or LF. Reading stops at the first line that is not a character and a column
    // (so a half line never adds an entry). No result when the first line lacks the two names.
    static std::optional<Source> Parse(std::string_view text);

    DigitGlyphs() = default;
    // The glyphs in table order; the strip's width closes the last one.
    DigitGlyphs(const std::vector<std::pair<char32_t, int>>& glyphs, int stripWidth);

    bool IsEmpty() const { return m_characters.empty(); }
    int Count() const { return int(m_characters.size()); }
    // The glyph of entry i covers columns starts[i] to starts[i + 1] - 2: the column before the
    // next glyph is a gap. Zero for a glyph whose columns are not inside the strip.
    int SourceX(int i) const { return m_starts[i]; }
    int Width(int i) const;
    // The first entry of the character, in table order; -1 when it has none.
    int Find(char32_t ch) const;

    // The glyphs of a line drawn from x: the text upper-cased (ASCII letters only), one cell of
    // `pitch` pixels per character whether it has a glyph or not. A glyph wider than the pitch
    // overlaps the next cell, which its mask leaves transparent.
    std::vector<GlyphPlacement> Layout(std::string_view text, int x, int pitch) const;

    const std::vector<uint16_t>& Starts() const { return m_starts; }
    const std::vector<uint16_t>& Characters() const { return m_characters; }

private:
    std::vector<uint16_t> m_starts;  // one more than m_characters: the strip width closes the table
    std::vector<uint16_t> m_characters;
};
