/*
 * Cuts the three looks of one highlighted cell through a shared mask and draws the chosen one at
 * the stored place.
 */
#include "app/board/highlight_sprite.h"

bool CHighlightSprite::Build(CSkinImage* sheet1, CSkinImage* sheet2, CSkinImage* sheet3, CSkinImage* mask,
                             int x, int y) {
    SetPos(x, y);
    CSkinImage* sheets[3] = {sheet1, sheet2, sheet3};
    bool ok = true;
    // The cut stands before ok, so one failure does not skip the remaining looks.
    for (int k = 0; k < 3; ++k) ok = m_looks[k].CutWithMask(sheets[k], mask, x, y) && ok;
    return ok;
}

plat::Rect CHighlightSprite::GetRect() const {
    const CSkinImage& first = m_looks[0];
    if (first.IsEmpty()) return plat::Rect::FromSize(m_x, m_y, 0, 0);
    return plat::Rect::FromSize(m_x, m_y, first.GetWidth(), first.GetHeight());
}

void CHighlightSprite::DrawToDC(plat::Canvas* dc, plat::Rect* out, int look, int alpha) const {
    const plat::Rect rect = GetRect();
    if (out) *out = rect;
    // The place is already reported here, so a caller can measure without a canvas.
    if (!dc || look < 1 || look > 3) return;
    m_looks[look - 1].Draw(*dc, rect, alpha);
}
