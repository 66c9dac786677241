/*
 * Builds a child view from one script line and keeps it in step with a scroll bar that is a
 * separate window. CreateView has to succeed before the view is used. Moving the bar only
 * invalidates the view, so the new position takes effect when the next paint asks ScrollRatio for
 * it.
 */
#include "net/chat_scrolled_view.h"

#include "net/chat_dlg.h"

CChatScrolledView::~CChatScrolledView() = default;

bool CChatScrolledView::CreateView(const char* rest, CChatDlg* owner, int id, bool withIcons,
                                   ChatViewLine& line) {
    // A null rest is parsed as empty text, which fails for want of a rectangle; no member has
    // changed at this point.
    if (!owner || !ParseChatViewLine(rest ? rest : "", withIcons, line)) return false;
    m_owner = owner;
    m_rect = line.rect;
    m_text = line.text;
    m_back = line.back;
    if (!plat::Window::Create(*owner, m_rect, id, "chatplayers")) return false;
    SetRefusesActivation(true);  // a click here leaves the focus with the board
    m_scroller = std::make_unique<CScroller>();
    m_scroller->Create(&owner->GetFace(), line.track, line.thumb.c_str(), owner, this, owner->Resources());
    return true;
}

void CChatScrolledView::BeginPaint(plat::Canvas& dc) const {
    dc.FillRect(ClientRect(), m_back);
    dc.SetFont(nullptr);
    dc.SetBkMode(plat::BkMode::Opaque);
    dc.SetBkColor(m_back);
    dc.SetTextColor(m_text);
}

double CChatScrolledView::ScrollRatio() const {
    // Without a bar, as after a failed CreateView, the ratio is 0.
    return m_scroller ? m_scroller->GetPosRatio() : 0.0;
}

void CChatScrolledView::OnDestroy() {
    // The scroll bar is the chat window's child but belongs to this view.
    if (m_scroller && m_scroller->IsLive()) m_scroller->Destroy();
}

bool CChatScrolledView::OnMessage(const plat::Message& m) {
    if (m.id != WM_VSCROLL) return false;
    Invalidate();
    return true;
}
