/*
 * Connects the skin script's views, buttons and edit with the ChatDocument. A view pointer stays
 * null until OnViewLine has created its view, so calls that forward to a view test it first. The
 * buttons' checks are the page state: SelectPage sets them, ShownPage reads them back, and the
 * field view asks ShownPage when it paints. Typed lines and page requests both leave through
 * SendText.
 */
#include "net/chat_dlg.h"

#include <cstring>

#include "net/chat_field_view.h"
#include "net/chat_pages.h"
#include "net/chat_players_view.h"
#include "net/message.h"
#include "net/message_types.h"
#include "skinui/skin_edit.h"

namespace {

constexpr const char* kMessageEdit = "chatmessage";
constexpr std::size_t kMaxViewLine = 1023;

// The page buttons in page order, with the request each sends.
struct PageButton {
    int id;
    const char* request;
};
// ShownPage uses ChatPage values as indexes here, so the order must follow that enum. The null
// request marks Chat, whose lines arrive through AddChatLine and need no request.
constexpr PageButton kPageButtons[] = {
    {CChatDlg::ID_TOP20, "TOP20"},
    {CChatDlg::ID_STATISTIC, "STATISTIC"},
    {CChatDlg::ID_NEWS, "NEWS"},
    {CChatDlg::ID_CHAT, nullptr},
};

}  // namespace

CChatDlg::CChatDlg(ChatDocument* document, const plat::Point* origin, plat::Window* parent,
                   const plat::ResourceModule* module)
    : CSkinDialog("chatdlg", origin, parent, true, 0, module), m_pDoc(document) {
    AddChecked(ID_CHAT);
    // Matches the players view's initial SORT_BY_NAME; change both together.
    AddChecked(ID_NAME);
    CreateModeless();
}

CChatDlg::~CChatDlg() {
    // Once the base destructor runs, virtual calls no longer reach this class's overrides, so a
    // live window is destroyed here.
    if (IsLive()) Destroy();
}

void CChatDlg::AddChatLine(const std::string& from, const std::string& text) {
    if (m_pFieldView) m_pFieldView->AddChatLine(from, text);
}

void CChatDlg::SetPlayers(const std::vector<std::string>& players) {
    if (m_pPlayersView) m_pPlayersView->SetPlayers(players);
}

void CChatDlg::SetInfoText(const std::string& text) {
    if (m_pFieldView) m_pFieldView->SetInfoText(text);
}

int CChatDlg::ShownPage() const {
    int shown = PAGE_CHAT;
    for (int page = 0; page < kChatPageCount; ++page)
        if (GetCheck(kPageButtons[page].id) == 1) shown = page;
    return shown;
}

const std::string& CChatDlg::OwnName() const {
    // Static because a reference to it is returned.
    static const std::string kNone;
    return m_pDoc ? m_pDoc->GetNetName() : kNone;
}

// "players 10 20" gives the word "players" and the line "10 20". Just one separator is dropped, so
// further blanks stay in the line. A repeated word is ignored once its view exists; after a failed
// Create the pointer is still null and a later line may try again.
void CChatDlg::OnViewLine(const char* rest) {
    if (!rest) return;
    const char* space = std::strpbrk(rest, " \t");
    const std::string word(rest, space ? std::size_t(space - rest) : std::strlen(rest));
    // One character after the name, then the rest of the line.
    std::string line = space ? std::string(space + 1) : std::string();
    if (line.size() > kMaxViewLine) line.resize(kMaxViewLine);
    if (word == "chatfield" && !m_pFieldView) {
        auto* view = MakeChild<CChatFieldView>();
        if (view->Create(line.c_str(), this)) m_pFieldView = view;
    } else if (word == "players" && !m_pPlayersView) {
        auto* view = MakeChild<CChatPlayersView>();
        if (view->Create(line.c_str(), this)) m_pPlayersView = view;
    }
}

void CChatDlg::SendLine() {
    std::string text;
    GetEditText(kMessageEdit, text);
    // An empty line is sent too.
    SendText(MSG_CHAT, text);
    SelectPage(ID_CHAT);
    SetEditText(kMessageEdit, "");
    if (IsLive()) RedrawNow();
}

void CChatDlg::SendText(int type, const std::string& text) {
    if (!m_pDoc) return;
    CMessage message;
    message.SetText(type, OwnName().c_str(), "", text);
    m_pDoc->Send(message);
}

void CChatDlg::SelectPage(int id) {
    // An id that is no page button clears all four checks, and ShownPage then falls back to Chat.
    for (const PageButton& b : kPageButtons) SetCheck(b.id, b.id == id ? 1 : 0);
}

bool CChatDlg::OnOkCommand() {
    SendLine();
    return true;  // the window stays open
}

bool CChatDlg::OnCancelCommand() {
    SetEditText(kMessageEdit, "");
    return true;  // the window stays open
}

bool CChatDlg::OnMessage(const plat::Message& m) {
    // The typed line's edit takes Enter and Ctrl+Break before the dialog's keys see them: there
    // they send the line and empty it, as Enter and Escape do elsewhere in the window.
    if (m.id == WM_SKINEDIT_END && m.wParam == ID_CHAT_MESSAGE) {
        if (m.lParam == 0)
            SendLine();
        else
            OnCancelCommand();
        return true;
    }
    return CSkinDialog::OnMessage(m);
}

bool CChatDlg::OnButton(const std::string&, unsigned buttonId) {
    const int id = int(buttonId);
    switch (id) {
        case ID_TOP20:
        case ID_STATISTIC:
        case ID_NEWS:
        case ID_CHAT:
            SelectPage(id);
            // The request goes out on every press, even for the page already shown; the old lines
            // stay until SetInfoText replaces them.
            for (const PageButton& b : kPageButtons)
                if (b.id == id && b.request) SendText(MSG_INFO, b.request);
            break;
        case ID_NAME:
        case ID_RATING:
            SetCheck(ID_NAME, id == ID_NAME ? 1 : 0);
            SetCheck(ID_RATING, id == ID_RATING ? 1 : 0);
            if (m_pPlayersView) m_pPlayersView->SetSortMode(id == ID_NAME ? SORT_BY_NAME : SORT_BY_RATING);
            break;
        default:
            return false;  // ONE: the base switches it
    }
    if (IsLive()) RedrawNow();
    return true;
}
