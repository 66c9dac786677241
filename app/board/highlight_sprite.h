#pragma once
// The artwork of one highlighted cell: three looks cut from the pack's three sheets through the
// cell's mask, drawn at the cell's place.

#include <array>

#include "platform/gfx/canvas.h"
#include "skinui/skin_image.h"

class CHighlightSprite {
public:
    CHighlightSprite() = default;
    virtual ~CHighlightSprite() = default;
    CHighlightSprite(const CHighlightSprite&) = delete;
    CHighlightSprite& operator=(const CHighlightSprite&) = delete;

    // False when a sheet or the mask is empty or the cut leaves a sheet.
    bool Build(CSkinImage* sheet1, CSkinImage* sheet2, CSkinImage* sheet3, CSkinImage* mask, int x, int y);
    // Draws look 1, 2 or 3 at the sprite's place (other looks draw nothing); out gets the place.
    void DrawToDC(plat::Canvas* dc, plat::Rect* out, int look, int alpha) const;
    void SetPos(int x, int y) { m_x = x, m_y = y; }
    plat::Rect GetRect() const;

private:
    std::array<CSkinImage, 3> m_looks;
    int m_x = 0;
    int m_y = 0;
};
