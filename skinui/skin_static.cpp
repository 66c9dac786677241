#include "skinui/skin_static.h"

bool CSkinStatic::Create(const char* name, plat::Window* parent, const plat::Rect& rect, const plat::Point* offset,
                         unsigned id, plat::Pixel colour) {
    m_name = name ? name : "";
    m_colour = colour;
    m_source = rect;
    plat::Rect placed = offset ? rect.Offset(offset->x, offset->y) : rect;
    if (!parent || !plat::Window::Create(*parent, placed, int(id), m_name)) return false;
    SetPaintsInParentClip(true);
    SetMouseTransparent(true);
    return true;
}

bool CSkinStatic::OnEraseBackground(plat::Canvas& dc) {
    if (m_face) m_face->DrawRop(dc, ClientRect(), m_source);
    return true;
}

void CSkinStatic::OnPaint(plat::Canvas& dc) {
    const int w = ClientRect().Width();
    dc.SetTextAlign(plat::kAlignCenter | plat::kAlignTop);
    dc.SetBkMode(plat::BkMode::Transparent);
    dc.SetTextColor(plat::Rgb(0, 0, 0));
    dc.TextOut(w / 2 + 1, 6, m_text);
    dc.SetTextColor(m_colour);
    dc.TextOut(w / 2, 5, m_text);
}
