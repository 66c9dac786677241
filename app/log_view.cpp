/*
 * Keeps the moves of the game and shows them as a scrolling list in a child window of the main
 * one. CreateFromScript has to run first, since it gives the scroll model its measures and the
 * look its font, thumb and face. Each change to the log goes to the scroll model as a new count,
 * and painting builds all lines afresh from the log. Mouse and timer events only move the scroll
 * model, and the window is redrawn when that reports a change.
 */
#include "app/log_view.h"

#include <vector>

#include "app/view_lines.h"
#include "skinui/bitmap_resource.h"

CLogView* g_pLogView = nullptr;

CLogView::CLogView() = default;

CLogView::~CLogView() {
    // Another view may have taken the global since, so it is cleared only if it still points here.
    if (g_pLogView == this) g_pLogView = nullptr;
}

bool CLogView::CreateFromScript(plat::Window& mainWindow, plat::CommandTarget* document,
                                std::string_view rest, plat::Point origin, const CSkinImage* face) {
    const auto line = ParseLogLine(rest);
    if (!line) return false;
    m_font.Load(line->font);
    // Without its bitmap the thumb is not drawn but keeps its size, so the arrows still scroll.
    const bool thumbLoaded = LoadBitmapResource(kThumbBitmap, nullptr, m_thumb);
    m_scroll.SetThumbSize(thumbLoaded ? plat::Size{m_thumb.Width(), m_thumb.Height()} : plat::Size{13, 4});
    m_scroll.SetFontHeight(m_font.GetHeight());
    m_scroll.SetClientHeight(line->rect.Height());
    m_face = face;
    m_look.faceRect = line->rect;
    m_look.font = &m_font;
    m_look.thumb = thumbLoaded ? &m_thumb : nullptr;
    SetDocument(document);
    // The window is shifted by the origin, but m_look.faceRect keeps the script's own rectangle,
    // because it addresses pixels of the face picture.
    return Window::Create(mainWindow, line->rect.Offset(origin.x, origin.y), kId, "log");
}

void CLogView::AddMove(const Board&, const UndoMove& move, const std::string& text, const SearchResult*,
                       int) {
    m_log.Add({move, text});
    m_scroll.SetCount(m_log.GetTotal());
    m_scroll.ScrollToEnd();
    RedrawNow();
}

void CLogView::Clear() {
    m_log.Clear();
    m_scroll.SetCount(0);
    m_scroll.ScrollToEnd();
    RedrawNow();
}

void CLogView::OnPaint(plat::Canvas& canvas) {
    std::vector<MoveListLine> lines;
    lines.reserve(m_log.GetTotal());
    for (int i = 0; i < m_log.GetTotal(); ++i) lines.push_back(MoveListLineFor(*m_log.GetEntry(i)));
    // The face's pixels are read at every paint, so a new skin shows at once.
    m_look.face = m_face && !m_face->IsEmpty() ? &m_face->GetSurface() : nullptr;
    DrawMoveList(canvas, m_look, m_scroll, lines);
}

void CLogView::OnMouseDown(const plat::InputEvent& event) {
    if (event.button != plat::MouseButton::Left) return;
    const auto press = m_scroll.Press(event.pos);
    if (press.capture) SetCapture();
    if (press.startRepeat) SetTimer(kRepeatTimerId, kRepeatMs);
}

void CLogView::OnMouseMove(const plat::InputEvent& event) {
    if (m_scroll.Drag(event.pos)) RedrawNow();
}

void CLogView::OnMouseUp(const plat::InputEvent& event) {
    if (event.button != plat::MouseButton::Left) return;
    const bool moved = m_scroll.Release(event.pos);
    // Timer and capture are both dropped without asking which of them the press had started.
    KillTimer(kRepeatTimerId);
    ReleaseCapture();
    if (moved) RedrawNow();
}

void CLogView::OnTimer(int) {
    if (m_scroll.Repeat()) RedrawNow();
}
