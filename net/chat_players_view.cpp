#include "net/chat_players_view.h"

#include <cstdio>

#include "net/chat_dlg.h"
#include "net/chat_player_columns.h"
#include "net/chat_view_line.h"
#include "net/pixel_scroll.h"

CChatPlayersView::~CChatPlayersView() = default;

bool CChatPlayersView::Create(const char* rest, CChatDlg* owner) {
    ChatViewLine line;
    if (!owner || !ParseChatViewLine(rest ? rest : "", true, line)) return false;
    m_owner = owner;
    m_rect = line.rect;
    m_text = line.text;
    m_back = line.back;
    if (!plat::Window::Create(*owner, m_rect, kId, "chatplayers")) return false;
    SetRefusesActivation(true);  // a click here leaves the focus with the board
    m_scroller = std::make_unique<CScroller>();
    m_scroller->Create(&owner->GetFace(), line.track, line.thumb.c_str(), owner, this, owner->Resources());
    m_gameIcon.LoadJpegResource(line.gameIcon.c_str(), owner->Resources());
    m_messageIcon.LoadJpegResource(line.messageIcon.c_str(), owner->Resources());
    return true;
}

void CChatPlayersView::OnDestroy() {
    // The scroll bar is the chat window's child but belongs to this view.
    if (m_scroller && m_scroller->IsLive()) m_scroller->Destroy();
}

void CChatPlayersView::SetPlayers(const std::vector<std::string>& lines) {
    m_players.clear();
    m_players.reserve(lines.size());
    for (const std::string& line : lines) m_players.push_back(ChatPlayerInfo::FromLine(line));
    SortPlayers(m_players, m_sortMode);
    if (IsLive()) Invalidate();
}

void CChatPlayersView::SetSortMode(int mode) {
    if (mode == m_sortMode) return;
    m_sortMode = mode;
    SortPlayers(m_players, m_sortMode);
    if (IsLive()) Invalidate();
}

void CChatPlayersView::OnPaint(plat::Canvas& dc) {
    const plat::Rect client = ClientRect();
    dc.FillRect(client, m_back);
    dc.SetFont(nullptr);
    dc.SetBkMode(plat::BkMode::Opaque);
    dc.SetBkColor(m_back);
    dc.SetTextColor(m_text);
    m_lineHeight = dc.TextExtent("SSSSS").cy;
    const double ratio = m_scroller ? m_scroller->GetPosRatio() : 0.0;
    const PixelScroll scroll = ComputePixelScroll(int(m_players.size()), m_lineHeight, client.Height(), ratio, kExtraRows);
    m_scrollOffset = scroll.offset;
    int y = scroll.y;
    for (int i = scroll.first; i < scroll.end; ++i, y += m_lineHeight) {
        const ChatPlayerInfo& player = m_players[i];
        dc.DrawText(player.name, {0, y, kPlayerNameRight, y + m_lineHeight}, plat::kTextLeft | plat::kTextSingleLine);
        char rating[24];
        std::snprintf(rating, sizeof rating, "(%i)", player.rating);
        dc.DrawText(rating, {kPlayerNameRight, y, kPlayerRatingRight, y + m_lineHeight},
                    plat::kTextLeft | plat::kTextSingleLine);
        if (!m_messageIcon.IsEmpty())
            m_messageIcon.DrawAt(dc, plat::Rect::FromSize(kMessageIconX, y, m_messageIcon.GetWidth(), m_messageIcon.GetHeight()));
        if (player.IsFree() && !m_gameIcon.IsEmpty())
            m_gameIcon.DrawAt(dc, plat::Rect::FromSize(kGameIconX, y, m_gameIcon.GetWidth(), m_gameIcon.GetHeight()));
    }
}

void CChatPlayersView::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left || !m_owner) return;
    const int row = PlayerRowAt(e.pos.y, m_scrollOffset, m_lineHeight, int(m_players.size()));
    if (row < 0) return;
    // The dialogs these open may replace the list, or end the connection and with it this window:
    // nothing of the list is read after the call.
    const ChatPlayerInfo player = m_players[row];
    ChatDocument* document = m_owner->Document();
    if (!document) return;
    switch (PlayerClickAt(e.pos.x)) {
        case PlayerClick::Message:
            document->SendPrivateMessage(player.name);
            break;
        case PlayerClick::Game:
            if (player.IsFree() && document->GetOpponent().empty()) document->OfferGame(player.name);
            break;
        case PlayerClick::None:
            break;
    }
}

bool CChatPlayersView::OnMessage(const plat::Message& m) {
    if (m.id != WM_VSCROLL) return false;
    Invalidate();
    return true;
}
