#pragma once
// The one drawing interface every window and control paints through. A canvas
// draws into a Surface through an origin (logical (0, 0) lands on the surface
// at Origin()) and a clip: a rectangle, optionally narrowed by a Region mask.
// All coordinates passed in are logical; Save/Restore bracket a child's
// changes to origin, clip and text state.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace plat {

// Where TextOut's reference point lies: combine one horizontal and one vertical value.
enum TextAlign : unsigned {
    kAlignLeft = 0,      // x is the left of the string
    kAlignCenter = 1,    // x is the centre of the string's advance width
    kAlignRight = 2,     // x is the right end of the advance width
    kAlignTop = 0,       // y is the top of the character cell
    kAlignBaseline = 4,  // y is the baseline
};

// DrawText's layout flags. Text is always laid out on one line.
enum DrawTextFlags : unsigned {
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextTop = 0,
    kTextVCenter = 4,
    kTextSingleLine = 8,  // accepted for clarity; every layout is single-line
    kTextNoClip = 16,     // draw outside the rectangle too (the canvas clip still applies)
};

enum class BkMode { Transparent, Opaque };

class Canvas {
public:
    // Clip starts as the whole surface, origin (0, 0), the System font,
    // black text, opaque white background, left/top alignment.
    explicit Canvas(Surface& target);

    Surface& Target() { return *m_target; }
    const Surface& Target() const { return *m_target; }

    // ---- origin and clip ------------------------------------------------
    Point Origin() const { return m_state.origin; }
    void SetOrigin(Point surfaceOrigin) { m_state.origin = surfaceOrigin; }
    void OffsetOrigin(int dx, int dy) { m_state.origin = {m_state.origin.x + dx, m_state.origin.y + dy}; }

    // Narrows the clip to a logical rectangle / region.
    void IntersectClip(const Rect& logical);
    void IntersectClip(const Region& logical);
    // Replaces the clip with logical rect (itself limited to the surface).
    void SetClip(const Rect& logical);
    // The clip's bounding box in logical coordinates (empty when nothing can be drawn).
    Rect ClipBox() const;
    // Whether logical point p would be drawn.
    bool IsVisible(Point p) const;

    // Pushes origin, clip and text state; Restore pops them. Unbalanced
    // Restore calls are ignored.
    void Save();
    void Restore();
    std::size_t SaveDepth() const { return m_saved.size(); }

    // ---- filling and copying ---------------------------------------------
    void FillRect(const Rect& rect, Pixel colour);
    // Copies src's rectangle (srcX, srcY, width, height) to (x, y). Source parts
    // outside src are not drawn.
    void BitBlt(int x, int y, int width, int height, const Surface& src, int srcX, int srcY);
    // Nearest-neighbour stretch of srcRect onto dest. Only destination pixels
    // that map onto pixels inside src change. Returns the number of
    // destination rows the source covers (before the canvas clip), 0 when a
    // size is <= 0 or nothing of srcRect lies inside src.
    int StretchBlt(const Rect& dest, const Surface& src, const Rect& srcRect);

    // Blends srcRect of src over dest, stretching by nearest neighbour when
    // the sizes differ. With perPixelAlpha the source is premultiplied and
    // D = S*a/255 + D*(1 - Sa*a/255/255); otherwise D = S*a/255 + D*(1 - a/255),
    // a = constantAlpha, on every channel. Fails and draws nothing (false) when
    // a size is <= 0 or srcRect is not wholly inside src; a = 0 changes nothing.
    bool AlphaBlend(const Rect& dest, const Surface& src, const Rect& srcRect, std::uint8_t constantAlpha,
                    bool perPixelAlpha);

    // Inverts every other pixel of rect's 1-pixel border; drawing it twice
    // restores the pixels.
    void DrawFocusRect(const Rect& rect);

    // ---- text ----------------------------------------------------------------
    void SetFont(std::shared_ptr<Font> font);  // nullptr selects the System font
    const std::shared_ptr<Font>& CurrentFont() const { return m_state.font; }
    void SetTextColor(Pixel colour) { m_state.textColour = colour; }
    Pixel TextColor() const { return m_state.textColour; }
    void SetBkColor(Pixel colour) { m_state.bkColour = colour; }
    Pixel BkColor() const { return m_state.bkColour; }
    void SetBkMode(BkMode mode) { m_state.bkMode = mode; }
    BkMode GetBkMode() const { return m_state.bkMode; }
    void SetTextAlign(unsigned align) { m_state.textAlign = align; }
    unsigned GetTextAlign() const { return m_state.textAlign; }

    // Draws one line at (x, y) as the alignment says; with an opaque
    // background the string's cell is filled with the background colour first.
    void TextOut(int x, int y, std::string_view utf8);
    // Lays one line out in rect (flags: DrawTextFlags) and clips it to rect
    // unless kTextNoClip. Returns the text height.
    int DrawText(std::string_view utf8, const Rect& rect, unsigned flags);
    // Advance width and cell height of the current font.
    Size TextExtent(std::string_view utf8) const;

private:
    struct State {
        Point origin;
        Rect clip;                           // surface coordinates, inside the surface
        std::shared_ptr<const Region> mask;  // surface coordinates; null: the rectangle alone
        std::shared_ptr<Font> font;
        Pixel textColour = 0xFF000000u;
        Pixel bkColour = 0xFFFFFFFFu;
        BkMode bkMode = BkMode::Opaque;
        unsigned textAlign = 0;
    };

    Rect ToSurface(const Rect& logical) const { return logical.Offset(m_state.origin.x, m_state.origin.y); }
    // Calls fn(y, x0, x1) for every visible run of surface rectangle area.
    template <typename Fn>
    void ForEachRun(const Rect& area, Fn&& fn) const;
    void DrawGlyphs(int penX, int baseline, std::string_view utf8, const Rect& limit);

    Surface* m_target;
    State m_state;
    std::vector<State> m_saved;
};

// Restores the canvas when it goes out of scope.
class CanvasSave {
public:
    explicit CanvasSave(Canvas& canvas) : m_canvas(canvas) { m_canvas.Save(); }
    ~CanvasSave() { m_canvas.Restore(); }
    CanvasSave(const CanvasSave&) = delete;
    CanvasSave& operator=(const CanvasSave&) = delete;

private:
    Canvas& m_canvas;
};

}  // namespace plat
