/*
 * Ties a modal dialog to the connection and turns the loss of that connection into the dialog's
 * result. A break comes in through NotifyConnectionBroken, travels as a command while the window
 * is live, and ends in OnConnectionBroken. This can happen while a nested modal box is open, so
 * code that resumes after a box must check HasEnded or finish through EndOnce.
 */
#include "net/net_dialog.h"

#include "net/player_lines.h"
#include "platform/wnd/desktop.h"

CNetDialog::CNetDialog(const char* scriptName, NetSocketHolder* holder, std::vector<std::string>* players,
                       const plat::Point* origin, plat::Window* parent)
    : CNetDialog(scriptName, origin, parent) {
    m_ppSocket = holder;
    m_pPlayers = players;
    if (CNetSocket* socket = Socket()) {
        socket->m_pDialog = this;
        // The socket offers each message to the dialog and then to the document, so leaving the
        // document bound would have both act on it.
        socket->m_pDoc = nullptr;
    }
}

CNetDialog::CNetDialog(const char* scriptName, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog(scriptName, origin, parent, false, 1),
      m_faceOrigin(origin ? *origin : plat::Point{}),
      m_parent(parent) {}

CNetDialog::~CNetDialog() {
    // Only our own binding: the socket may have been handed on since.
    if (CNetSocket* socket = Socket(); socket && socket->m_pDialog == this) socket->m_pDialog = nullptr;
}

void CNetDialog::OnNetMessage(CMessage& message) {
    // The own name filters the list, so m_strName must be set before the list arrives.
    if (message.m_nType == MSG_LOGIN && m_pPlayers) *m_pPlayers = OtherPlayerLines(message.Text(), m_strName);
}

void CNetDialog::NotifyConnectionBroken() {
    if (IsLive())
        SendCommand(ID_CONNECTION_BROKEN);
    else
        OnConnectionBroken();
}

bool CNetDialog::OnCommand(const plat::Command& command) {
    if (command.id == ID_CONNECTION_BROKEN && command.code == 0) {
        OnConnectionBroken();
        return true;
    }
    return CSkinDialog::OnCommand(command);
}

void CNetDialog::OnConnectionBroken() {
    // The socket may be in the middle of a receive pass further up the stack; its shared core
    // outlives the deletion, and the pass stops once it sees no owner.
    if (m_ppSocket) m_ppSocket->reset();
    CNetErrorDlg box("Connection was broken", &m_faceOrigin, this);
    if (IsLive()) box.DoModal(*GetDesktop());
    EndDialog(IDNET_BROKEN);
}

void CNetDialog::ShowNetError(const std::string& text) {
    CNetErrorDlg box(text, &m_faceOrigin, BoxParent());
    box.DoModal();
}

plat::Window* CNetDialog::BoxParent() const {
    // The parent's desktop stands in while this dialog has none of its own.
    plat::Desktop* desktop = GetDesktop() ? GetDesktop() : m_parent ? m_parent->GetDesktop() : nullptr;
    plat::Window* main = desktop ? desktop->MainWindow() : nullptr;
    return main ? main : m_parent;
}

void CNetDialog::SendNet(int type, const std::string& to) {
    CNetSocket* socket = Socket();
    if (!socket) return;
    CMessage message;
    // The -1 sends count 0; a 0 here would send one zero byte.
    message.Set(type, m_strName.c_str(), to.c_str(), nullptr, -1);
    socket->Send(message);
}

bool CNetDialog::EndOnce(int result) {
    // The first result wins: after IDNET_BROKEN, a later EndOnce(1) changes nothing and returns
    // false.
    if (HasEnded()) return false;
    EndDialog(result);
    return true;
}

CNetErrorDlg::CNetErrorDlg(const std::string& text, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog("net_error", origin, parent, false, 1), m_strText(text) {}

bool CNetErrorDlg::OnInitDialog() {
    const bool focusFirst = CSkinDialog::OnInitDialog();
    SetStaticText("msg", m_strText);
    return focusFirst;
}
