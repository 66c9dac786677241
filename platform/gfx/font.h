#pragma once
// Fonts: a face found through fontconfig, rasterised by FreeType at one pixel
// size, with its glyphs cached as antialiased coverage maps. Strings are UTF-8.
//
// A font belongs to the thread that draws (the UI thread): its glyph cache is
// filled on first use without locking.
//
// Heights follow the usual desktop convention: a positive height asks for the
// cell height (ascent + descent), a negative one for the em height in pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"

namespace plat {

struct FontRequest {
    std::string family;  // "Times New Roman", "System", or any fontconfig family
    int height = 0;      // > 0: cell height in pixels; < 0: em height in pixels
    bool bold = false;
};

struct FontMetrics {
    int height = 0;           // ascent + descent
    int ascent = 0;           // baseline to the top of the cell
    int descent = 0;          // baseline to the bottom of the cell
    int internalLeading = 0;  // height minus the em height
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

// One rasterised glyph: coverage rows of width bytes each, placed with its
// top-left corner at (pen.x + left, baseline - top).
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::uint32_t offset = 0;  // start of the coverage bytes in the font's glyph store
};

class Font {
public:
    // Pixel height of a point size given in tenths of a point at 96 dots per inch,
    // as an em height (negative), e.g. 138 tenths -> -18.
    static int PointTenthsToHeight(int tenths);

    // Nullptr when no installed font matches, or the match lacks Cyrillic;
    // error (when given) then says why.
    static std::shared_ptr<Font> Create(const FontRequest& request, std::string* error = nullptr);
    // Family + point size in tenths (96 DPI).
    static std::shared_ptr<Font> CreatePoint(std::string_view family, int tenths, bool bold = false,
                                             std::string* error = nullptr);
    // The default font of every canvas: DejaVu Sans Bold with a 16-pixel cell.
    // Created once; nullptr only when that face is not installed.
    static std::shared_ptr<Font> System();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& Metrics() const { return m_metrics; }
    int Height() const { return m_metrics.height; }
    int Ascent() const { return m_metrics.ascent; }
    const std::string& FilePath() const { return m_file; }
    const std::string& FamilyName() const { return m_familyName; }

    // Width is the sum of the advances, height the cell height.
    Size TextExtent(std::string_view utf8) const;
    // The glyph of a code point (the face's missing-glyph box when it has none).
    const Glyph& GlyphOf(char32_t codePoint) const;
    const std::uint8_t* Coverage(const Glyph& glyph) const;
    bool HasGlyph(char32_t codePoint) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
    FontMetrics m_metrics;
    std::string m_file;
    std::string m_familyName;
};

// Decodes one code point of UTF-8 at text[pos] and advances pos; malformed
// bytes decode as U+FFFD one byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace plat
