#pragma once
// The bitmap font of the clock, the move list and the information field: glyphs cut out of a
// strip image through its mask, drawn upper-cased on a fixed pitch.
#include <string>
#include <string_view>

#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"
#include "platform/res/resource_module.h"
#include "skinui/digit_glyphs.h"

class CDigitFont {
public:
    CDigitFont() = default;
    virtual ~CDigitFont() = default;

    // Reads the glyph table, a TXT resource, and the strip it names, from module (null: the
    // program's own). A missing table is reported as "can't find resources: <name>" and leaves
    // the font empty, as does a strip that cannot be loaded.
    bool Load(const std::string& tableName, const plat::ResourceModule* module = nullptr);

    // Who hears of a missing table (the application shows it in a message box); by default it
    // goes to the standard error stream.
    using MissingTableNotice = void (*)(const std::string& message);
    static void SetMissingTableNotice(MissingTableNotice notice);

    // Takes a glyph table and its strip (premultiplied alpha: colour from the colour image,
    // alpha from the mask). The strip's width closes the table's last glyph.
    void Assign(const DigitGlyphs::Source& table, plat::Surface strip);

    // One line from (x, y): every character moves the pen by the pitch, drawn or not, so an
    // empty font draws nothing and still lays out the line.
    void DrawText(int x, int y, std::string_view text, plat::Canvas& canvas) const;
    // The strip's height; callers size their lines from it. 0 when nothing was loaded.
    int GetHeight() const { return m_strip.Height(); }
    int Pitch() const { return m_advance + 1; }
    const DigitGlyphs& Glyphs() const { return m_glyphs; }

private:
    plat::Surface m_strip;
    DigitGlyphs m_glyphs;
    int m_advance = 5;
};

// What a view showing one line of the font over the main window's face paints: the face's part
// under the view, then the line at the view's top-left, cut at the view's edge.
void DrawTextOverFace(plat::Canvas& canvas, const plat::Surface& face, const plat::Rect& faceRect,
                      const CDigitFont& font, std::string_view text);
