// The digit font's glyph table. CR LF and LF read alike; whatever the table says, a laid-out
// line only takes columns inside the strip, and drawing it stays inside the canvas.
#include "skinui/digit_font.h"
#include "support/fuzz_check.h"
#include "support/line_ends.h"

namespace {

constexpr int kStripWidth = 120;
constexpr int kStripHeight = 9;

bool SameTable(const DigitGlyphs::Source& a, const DigitGlyphs::Source& b) {
    return a.colourImage == b.colourImage && a.maskImage == b.maskImage && a.glyphs == b.glyphs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<DigitGlyphs::Source> table = DigitGlyphs::Parse(text);
    if (const std::optional<std::string> crlf = fuzz::WithCrLf(text)) {
        const std::optional<DigitGlyphs::Source> again = DigitGlyphs::Parse(*crlf);
        fuzz::Require(table.has_value() == again.has_value() && (!table || SameTable(*table, *again)),
                      "CR LF line ends read another table");
    }
    if (!table) return 0;

    const DigitGlyphs glyphs(table->glyphs, kStripWidth);
    for (int i = 0; i < glyphs.Count(); ++i) {
        fuzz::Require(glyphs.Width(i) >= 0, "a glyph of negative width");
        fuzz::Require(glyphs.Width(i) == 0 || glyphs.SourceX(i) + glyphs.Width(i) <= kStripWidth,
                      "a glyph reaches past the strip");
    }
    // The table's own text, laid out: every character it names, and the text as it came.
    std::string line(text.substr(0, 64));
    for (const GlyphPlacement& place : glyphs.Layout(line, 3, 6))
        fuzz::Require(place.srcX >= 0 && place.width >= 0 && place.srcX + place.width <= kStripWidth,
                      "a laid-out glyph reaches past the strip");

    CDigitFont font;
    font.Assign(*table, plat::Surface(kStripWidth, kStripHeight, 0xFFFFFFFFu));
    plat::Surface target(80, 12);
    plat::Canvas canvas(target);
    font.DrawText(-4, 2, line, canvas);
    font.DrawText(40, 5, line, canvas);
    return 0;
}
