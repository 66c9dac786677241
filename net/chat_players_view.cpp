/*
 * Keeps the parsed players in display order, paints them as rows and turns a click back into a
 * player. The stored list itself is sorted, so a row number is also an index into m_players.
 * Painting records the line height and scroll offset, and OnMouseUp reuses them to match a click
 * to the rows as last drawn.
 */
#include "net/chat_players_view.h"

#include <cstdio>

#include "net/chat_dlg.h"
#include "net/chat_player_columns.h"
#include "net/pixel_scroll.h"

CChatPlayersView::~CChatPlayersView() = default;

bool CChatPlayersView::Create(const char* rest, CChatDlg* owner) {
    ChatViewLine line;
    if (!CreateView(rest, owner, kId, true, line)) return false;
    // Load results do not affect the return value; OnPaint skips an icon that is empty.
    m_gameIcon.LoadJpegResource(line.gameIcon.c_str(), owner->Resources());
    m_messageIcon.LoadJpegResource(line.messageIcon.c_str(), owner->Resources());
    return true;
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
    // Sorts from the current order, and ties keep it: Ann and Bob, both rated 1500 and sorted by
    // name, stay Ann, Bob after a switch to rating.
    SortPlayers(m_players, m_sortMode);
    if (IsLive()) Invalidate();
}

void CChatPlayersView::OnPaint(plat::Canvas& dc) {
    BeginPaint(dc);
    m_lineHeight = dc.TextExtent("SSSSS").cy;
    const PixelScroll scroll = ComputePixelScroll(int(m_players.size()), m_lineHeight, ClientRect().Height(),
                                                  ScrollRatio(), kExtraRows);
    m_scrollOffset = scroll.offset;
    int y = scroll.y;
    for (int i = scroll.first; i < scroll.end; ++i, y += m_lineHeight) {
        const ChatPlayerInfo& player = m_players[i];
        dc.DrawText(player.name, {0, y, kPlayerNameRight, y + m_lineHeight},
                    plat::kTextLeft | plat::kTextSingleLine);
        // The longest int, -2147483648, needs 14 bytes with parentheses and terminator.
        char rating[24];
        std::snprintf(rating, sizeof rating, "(%i)", player.rating);
        dc.DrawText(rating, {kPlayerNameRight, y, kPlayerRatingRight, y + m_lineHeight},
                    plat::kTextLeft | plat::kTextSingleLine);
        if (!m_messageIcon.IsEmpty())
            m_messageIcon.DrawAt(dc, plat::Rect::FromSize(kMessageIconX, y, m_messageIcon.GetWidth(),
                                                          m_messageIcon.GetHeight()));
        if (player.IsFree() && !m_gameIcon.IsEmpty())
            m_gameIcon.DrawAt(
                dc, plat::Rect::FromSize(kGameIconX, y, m_gameIcon.GetWidth(), m_gameIcon.GetHeight()));
    }
}

void CChatPlayersView::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left || !m_owner) return;
    // Uses the current count, so a list shortened since the last painting cannot give an index
    // past its end.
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
            // An offer needs a free player and no opponent of our own; a private message has
            // neither condition.
            if (player.IsFree() && document->GetOpponent().empty()) document->OfferGame(player.name);
            break;
        case PlayerClick::None:
            break;
    }
}
