#include "skinui/digit_font.h"

#include <utility>

void CDigitFont::Assign(const DigitGlyphs::Source& table, plat::Surface strip) {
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
    canvas.BitBlt(0, 0, faceRect.Width(), faceRect.Height(), face, faceRect.left, faceRect.top);
    font.DrawText(0, 0, text, canvas);
}
