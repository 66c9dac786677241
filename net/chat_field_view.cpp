/*
 * Stores the text of the pages and paints the one the owner's buttons select. Chat lines are
 * appended one by one up to a limit, while an information text replaces its whole page. Neither
 * draws directly: they invalidate a live window, and OnPaint picks the page.
 */
#include "net/chat_field_view.h"

#include "net/chat_dlg.h"
#include "net/pixel_scroll.h"

CChatFieldView::~CChatFieldView() = default;

bool CChatFieldView::Create(const char* rest, CChatDlg* owner) {
    ChatViewLine line;
    return CreateView(rest, owner, kId, false, line);
}

void CChatFieldView::AddChatLine(const std::string& from, const std::string& text) {
    std::vector<std::string>& chat = m_pages[PAGE_CHAT];
    if (chat.size() >= kMaxChatLines) {
        // Makes room for the line about to be added: with 2000 lines stored, drop is 1. Senders,
        // texts and chat lines share one index, so all three lose the same entries.
        const auto drop = static_cast<std::ptrdiff_t>(chat.size() - kMaxChatLines + 1);
        chat.erase(chat.begin(), chat.begin() + drop);
        m_senders.erase(m_senders.begin(), m_senders.begin() + drop);
        m_texts.erase(m_texts.begin(), m_texts.begin() + drop);
    }
    m_senders.push_back(from);
    m_texts.push_back(text);
    chat.push_back(from + ":" + text);
    if (IsLive()) Invalidate();
}

void CChatFieldView::SetInfoText(const std::string& text) {
    std::optional<InfoPage> page = ParseInfoText(text);
    if (!page) return;
    // ParseInfoText never yields PAGE_CHAT, so the chat lines stay aligned with m_senders.
    m_pages[page->page] = std::move(page->lines);
    if (IsLive()) Invalidate();
}

void CChatFieldView::OnPaint(plat::Canvas& dc) {
    BeginPaint(dc);
    const int shown = m_owner ? m_owner->ShownPage() : PAGE_CHAT;
    const std::vector<std::string>& lines = m_pages[shown];
    const int s = dc.TextExtent("SSSSS").cy;
    const PixelScroll scroll =
        ComputePixelScroll(int(lines.size()), s, ClientRect().Height(), ScrollRatio(), kExtraLines);
    const std::string& own = m_owner ? m_owner->OwnName() : std::string();
    int y = scroll.y;
    for (int i = scroll.first; i < scroll.end; ++i) {
        const bool ownLine = shown == PAGE_CHAT && std::size_t(i) < m_senders.size() && m_senders[i] == own;
        dc.SetTextColor(ownLine ? kOwnLineColour : m_text);
        dc.TextOut(0, y, lines[i]);
        y += dc.TextExtent(lines[i]).cy;
    }
}
