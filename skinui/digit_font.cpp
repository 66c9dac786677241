/*
 * Loads a glyph table with its strip image and draws text from them. Load empties the font, parses
 * the table, loads the strip and passes both to Assign; DrawText asks the glyph table for
 * placements and blends each one from the strip. Table and strip must belong together, since the
 * placements are columns of that strip.
 */
#include "skinui/digit_font.h"

#include <cstdio>
#include <utility>

#include "platform/res/program_module.h"
#include "skinui/skin_image.h"

namespace {

void PrintNotice(const std::string& message) {
    std::fprintf(stderr, "korvendal: %s\n", message.c_str());
}

// Shared by all fonts and never null: the setter puts PrintNotice back when given null.
CDigitFont::MissingTableNotice g_missingTableNotice = PrintNotice;

}  // namespace

void CDigitFont::SetMissingTableNotice(MissingTableNotice notice) {
    g_missingTableNotice = notice ? notice : PrintNotice;
}

bool CDigitFont::Load(const std::string& tableName, const plat::ResourceModule* module) {
    *this = CDigitFont();
    const plat::ResourceModule& from = module ? *module : plat::ProgramModule();
    const auto bytes = from.Find("txt", tableName);
    const auto table = bytes ? DigitGlyphs::Parse(std::string_view(
                                   reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                             : std::nullopt;
    // A table without two image names on its first line ends here too, with the same message.
    if (!table) {
        g_missingTableNotice("can't find resources: " + tableName);
        return false;
    }
    CSkinImage strip;
    if (!strip.LoadWithMask(table->colourImage.c_str(), table->maskImage.c_str(), 255, module)) return false;
    Assign(*table, strip.GetSurface());
    return true;
}

void CDigitFont::Assign(const DigitGlyphs::Source& table, plat::Surface strip) {
    // The width must be read before strip is moved away.
    m_glyphs = DigitGlyphs(table.glyphs, strip.Width());
    m_strip = std::move(strip);
}

void CDigitFont::DrawText(int x, int y, std::string_view text, plat::Canvas& canvas) const {
    const int height = m_strip.Height();
    for (const GlyphPlacement& glyph : m_glyphs.Layout(text, x, Pitch()))
        canvas.AlphaBlend(plat::Rect::FromSize(glyph.dstX, y, glyph.width, height), m_strip,
                          plat::Rect::FromSize(glyph.srcX, 0, glyph.width, height), 255, true);
}

void DrawTextOverFace(plat::Canvas& canvas, const plat::Surface& face, const plat::Rect& faceRect,
                      const CDigitFont& font, std::string_view text) {
    plat::CanvasSave save(canvas);
    canvas.IntersectClip(plat::Rect::FromSize(0, 0, faceRect.Width(), faceRect.Height()));
    // faceRect is in face coordinates but the canvas starts at 0, 0: a view at 40, 12 copies from
    // the face's 40, 12. The face goes first because the glyphs blend over it.
    canvas.BitBlt(0, 0, faceRect.Width(), faceRect.Height(), face, faceRect.left, faceRect.top);
    font.DrawText(0, 0, text, canvas);
}
