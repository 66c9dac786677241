#include "net/send_message_dlg.h"

CSendMessageDlg::CSendMessageDlg(NetSocketHolder* holder, std::vector<std::string>* players,
                                 const plat::Point* origin, plat::Window* parent)
    : CNetDialog("send_message", origin, parent) {
    m_ppSocket = holder;
    m_pPlayers = players;
    if (CNetSocket* socket = Socket()) socket->m_pDialog = this;
}

bool CSendMessageDlg::OnInitDialog() {
    const bool focusFirst = CNetDialog::OnInitDialog();
    // SEND stands where REPLY would.
    if (CSkinButton* reply = FindButton("REPLY", 0)) reply->Show(false);
    return focusFirst;
}

bool CSendMessageDlg::OnButton(const std::string& name, unsigned /*id*/) {
    // A double-click in the edit comes here as "empty"; it is no button and keeps the binding.
    if (name == "empty") return false;
    if (name == "SEND") GetEditText("EDIT1", m_strText);
    if (CNetSocket* socket = Socket(); socket && socket->m_pDialog == this) socket->m_pDialog = nullptr;
    return false;  // SEND ends with its id, CLOSECANCEL with 2
}
