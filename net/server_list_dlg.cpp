#include "net/server_list_dlg.h"

#include "net/settings_failure.h"
#include "platform/wnd/desktop.h"
#include "skinui/list_item_text.h"

namespace {
std::string ServerValueName(int i) {
    return "server" + std::to_string(i);
}
}  // namespace

CServerListDlg::CServerListDlg(CRegistryKey& settings, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog("servlist", origin, parent, false, 1), m_settings(settings) {}

CSkinListBox* CServerListDlg::List() const {
    return ListBoxes().empty() ? nullptr : ListBoxes().front().get();
}

void CServerListDlg::Load() {
    m_servers.clear();
    const int count = m_settings.GetInt("numservers", 0);
    for (int i = 0; i < count; ++i) m_servers.push_back(m_settings.GetString(ServerValueName(i), ""));
}

void CServerListDlg::Save() {
    CSkinListBox* list = List();
    if (!list) return;
    m_servers.clear();
    for (int i = 0; i < list->Count(); ++i) m_servers.push_back(list->GetText(i));
    if (!m_settings.WriteInt("numservers", int(m_servers.size())))
        return ShowSettingsFailure(*this, m_settings, "numservers");
    for (int i = 0; i < int(m_servers.size()); ++i)
        if (!m_settings.WriteString(ServerValueName(i), m_servers[std::size_t(i)]))
            return ShowSettingsFailure(*this, m_settings, ServerValueName(i));
}

bool CServerListDlg::OnInitDialog() {
    Load();
    const bool focusFirst = CSkinDialog::OnInitDialog();
    FillListBox(0, m_servers);
    return focusFirst;
}

bool CServerListDlg::OnButton(const std::string& name, unsigned /*id*/) {
    CSkinListBox* list = List();
    if (!list) return false;
    // A button click drops the text of an in-place edit; only Enter keeps it.
    list->EndEdit(true);
    const int sel = list->GetCurSel();
    if (name == "ADD") {
        // An empty item in the form an in-place edit leaves.
        list->SetCurSel(list->AddString(RenamedItem("")));
        list->RedrawNow();
        list->BeginEdit();
    } else if (name == "DEL") {
        if (sel >= 0) list->DeleteString(sel);
        list->RedrawNow();
    } else if (name == "REN") {
        if (sel >= 0) list->BeginEdit();
    } else if (name == "USE") {
        Save();
        if (sel >= 0) {
            m_strChosen = ShownItemText(list->GetText(sel));
            EndDialog(1);
        }
    } else {
        return false;  // SERVCANCEL ends the dialog with 2, saving nothing
    }
    return true;
}

bool CServerListDlg::PreTranslate(const plat::InputEvent& e) {
    // Enter and Ctrl+Break aimed at the dialog itself do nothing; in an
    // in-place edit Enter keeps the new name, which the edit sees first.
    const bool atDialog = GetDesktop() && GetDesktop()->Focus() == this;
    if (e.type == plat::EventType::KeyDown && atDialog &&
        (e.key == plat::key::Return || e.key == plat::key::Cancel))
        return true;
    return CSkinDialog::PreTranslate(e);
}
