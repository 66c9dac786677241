#include "skinui/scroller.h"

bool CScroller::Create(const CSkinImage* face, const plat::Rect& track, const char* thumbName, plat::Window* parent,
                       plat::Window* notify, const plat::ResourceModule* module) {
    m_notify = notify;
    m_face = face;
    // A missing thumb is reported by the image; the scroller then shows the face alone.
    m_thumb.LoadJpegResource(thumbName, module);
    m_trackRect = track;
    const plat::Size thumb = m_thumb.IsEmpty() ? plat::Size{0, 0} : m_thumb.GetSize();
    const int minimum = m_track.Minimum();
    const int maximum = m_track.Maximum();
    m_track = ScrollerTrack({track.Width(), track.Height()}, thumb);
    m_track.SetRange(minimum, maximum);
    return parent && plat::Window::Create(*parent, track, 100);
}

void CScroller::OnPaint(plat::Canvas& dc) {
    if (m_face) m_face->DrawRop(dc, ClientRect(), m_trackRect);
    const plat::Rect thumb = m_track.Thumb();
    if (!m_thumb.IsEmpty()) m_thumb.DrawRop(dc, thumb, plat::Rect::FromSize(0, 0, thumb.Width(), thumb.Height()));
}

void CScroller::OnMouseDown(const plat::InputEvent& e) {
    if (e.button == plat::MouseButton::Left && m_track.ButtonDown(e.pos)) SetCapture();
}

void CScroller::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left || !m_track.Dragging()) return;
    m_track.ButtonUp();
    ReleaseCapture();
}

void CScroller::OnMouseMove(const plat::InputEvent& e) {
    std::optional<int> position = m_track.MouseMove(e.pos);
    if (!position) return;
    if (m_notify) m_notify->SendMessage({WM_VSCROLL, SB_THUMBTRACK, *position});
    if (IsLive()) Invalidate();
}
