/*
 * Asks for a name and a password typed twice. The edits are filled and masked on initialisation,
 * and the NETMSG_OK button and the OK command both lead to TryAccept, which alone decides whether
 * the dialog ends.
 */
#include "net/account_dlg.h"

CAccountDlg::CAccountDlg(const std::string& name, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog("registerdlg", origin, parent, false, 1), m_strName(name) {}

bool CAccountDlg::OnInitDialog() {
    const bool focusFirst = CSkinDialog::OnInitDialog();
    SetEditText("NAME", m_strName);
    // The layout line has no way to say so: the password edits mask themselves here.
    for (const auto& edit : Edits())
        if (edit->GetName() == "PASS1" || edit->GetName() == "PASS2") edit->SetPasswordChar(U'*');
    return focusFirst;
}

void CAccountDlg::TryAccept() {
    std::string again;
    GetEditText("NAME", m_strName);
    GetEditText("PASS1", m_strPassword);
    GetEditText("PASS2", again);
    // On a mismatch the dialog stays open, though both members already hold the new input.
    if (!m_strPassword.empty() && m_strPassword == again) EndDialog(1);
}

bool CAccountDlg::OnButton(const std::string& name, unsigned /*id*/) {
    if (name != "NETMSG_OK") return false;
    TryAccept();
    return true;
}

bool CAccountDlg::OnOkCommand() {
    TryAccept();
    return true;
}
