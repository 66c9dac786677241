/*
 * Opens a connection to the typed address, logs in and waits for the server's answer. Connect
 * makes a socket bound to this dialog, takes the stored password or asks for one, and sends the
 * log-in; the answer comes back through OnNetMessage, where a players list ends the dialog with 1.
 * A refused log-in is retried over the same connection with what the account dialog returns. The
 * modal boxes shown on the way keep the socket serviced, so messages and a broken connection can
 * come in while one is open.
 */
#include "net/net_ip_dlg.h"

#include "net/account_dlg.h"
#include "net/server_list_dlg.h"
#include "net/settings_failure.h"
#include "skinui/registry_key.h"

namespace {
// Where no address was ever typed: the server the SERVER button starts on this machine.
constexpr const char* kDefaultServer = "127.0.0.1";
}  // namespace

std::string PasswordValueName(const std::string& name) {
    // One value for each name: "Ann" is kept under "passAnn".
    return "pass" + name;
}

// The settings key is held by reference and must outlive the dialog.
CNetIpDlg::CNetIpDlg(CRegistryKey& settings, NetSocketHolder* holder, std::vector<std::string>* players,
                     const plat::Point* origin, plat::Window* parent)
    : CNetDialog("net_ip", holder, players, origin, parent), m_settings(settings) {}

bool CNetIpDlg::OnInitDialog() {
    const bool focusFirst = CNetDialog::OnInitDialog();
    m_strAddress = m_settings.GetString("netip\\ip", kDefaultServer);
    m_strTypedName = m_settings.GetString("netip\\name", "Enter Youre Name");
    SetEditText("IP1", m_strAddress);
    SetEditText("NAME", m_strTypedName);
    return focusFirst;
}

void CNetIpDlg::Write(bool ok, const char* what) {
    if (!ok) ShowSettingsFailure(*this, m_settings, what);
}

bool CNetIpDlg::CheckName(const std::string& name) {
    if (name.find('=') == std::string::npos) return true;
    ShowNetError("'=' in name");
    return false;
}

void CNetIpDlg::Connect() {
    // The old connection goes before the name is checked, so a rejected name leaves no socket
    // behind.
    if (m_ppSocket) m_ppSocket->reset();
    GetEditText("IP1", m_strAddress);
    GetEditText("NAME", m_strTypedName);
    std::string name = m_strTypedName;
    if (!CheckName(name) || !m_ppSocket) return;

    NetSocketOptions options = m_socketOptions;
    // Without a desktop the socket installs no poll hook, and answers would be read only by
    // explicit Service calls.
    options.desktop = GetDesktop();
    *m_ppSocket = std::make_unique<CNetSocket>(this, options);

    std::string password;
    m_settings.ReadProtectedString(PasswordValueName(name), password, "");
    // An empty stored password counts as none, so the user is asked.
    if (password.empty()) {
        // The new socket stays, unconnected and bound to this dialog.
        if (!AskAccount(name, password)) return;
        // The account dialog's name has to pass the same check as the typed one.
        if (!CheckName(name)) {
            m_ppSocket->reset();
            return;
        }
    }
    // Stored before the attempt, so the entries are kept even when the server cannot be reached.
    Write(m_settings.WriteString("netip\\ip", m_strAddress), "netip\\ip");
    // The account dialog may have replaced the typed name; the one actually used is stored.
    Write(m_settings.WriteString("netip\\name", name), "netip\\name");
    Write(m_settings.WriteProtectedString(PasswordValueName(name), password), "pass");

    CNetSocket* socket = Socket();
    if (socket && socket->Connect(m_strAddress.c_str())) {
        // Set before the log-in goes out, because the answer's players list is filtered by this
        // name.
        m_strName = name;
        Login(name, password);
    } else {
        ShowNetError("Cant establish connection");
        m_ppSocket->reset();
    }
}

void CNetIpDlg::Login(const std::string& name, const std::string& password) {
    // Connect has just stored this password, but the retry after a refusal calls Login alone and
    // relies on this write.
    Write(m_settings.WriteProtectedString(PasswordValueName(name), password), "pass");
    CNetSocket* socket = Socket();
    if (!socket) return;
    CMessage login;
    login.SetText(MSG_LOGIN, name.c_str(), "", password);
    socket->Send(login);
}

bool CNetIpDlg::AskAccount(std::string& name, std::string& password) {
    CAccountDlg account(name, &FaceOrigin(), ParentWindow());
    // Any result but 1 leaves the caller's strings as they were.
    if (account.DoModal() != 1) return false;
    name = account.Name();
    password = account.Password();
    return true;
}

void CNetIpDlg::OnNetMessage(CMessage& message) {
    // The base stores the players list first, so it is in place when the dialog ends with 1.
    CNetDialog::OnNetMessage(message);
    // A box opened below runs its own loop, which can deliver messages here again; those still
    // reach the base but start no second answer.
    if (HasEnded() || m_answering) return;
    switch (message.m_nType) {
        case MSG_LOGIN:
            EndOnce(1);  // the players list: the server took the log-in
            break;
        case MSG_WRONG_NAME:
            m_answering = true;
            ShowNetError("Wrong name " + m_strName);
            m_answering = false;
            break;
        case MSG_LOGIN_REFUSED: {
            m_answering = true;
            ShowNetError("Wrong name " + m_strName);
            // Work on a copy: m_strName changes only when the new name has passed the check.
            std::string name = m_strName, password;
            // The connection may have broken behind the error box, in which case there is no point
            // in asking.
            const bool asked = !HasEnded() && AskAccount(name, password);
            m_answering = false;
            // Tested again, since the account dialog was open long enough for a break as well.
            if (!asked || HasEnded() || !CheckName(name)) break;
            m_strName = name;
            Login(name, password);
            break;
        }
        default:
            break;
    }
}

void CNetIpDlg::Cancel() {
    // Deleting the socket first means no later message can reach the closing dialog.
    if (m_ppSocket) m_ppSocket->reset();
    EndOnce(2);
}

bool CNetIpDlg::OnButton(const std::string& name, unsigned /*id*/) {
    if (name == "CONNECT") {
        Connect();
    } else if (name == "SERV_LIST") {
        CServerListDlg list(m_settings, &FaceOrigin(), BoxParent());
        // The choice only fills the edit; connecting remains a separate step.
        if (list.DoModal() == 1) SetEditText("IP1", list.ChosenServer());
    } else if (name == "NET_CANCEL") {
        Cancel();
    } else {
        return false;
    }
    return true;
}

bool CNetIpDlg::OnOkCommand() {
    Connect();
    // The dialog stays open here; it ends when the server's answer arrives.
    return true;
}

bool CNetIpDlg::OnCancelCommand() {
    Cancel();
    return true;
}
