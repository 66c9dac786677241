#pragma once
// The list of server addresses kept in the settings ("numservers", "server%i"):
// add, delete, rename in place, and pick one to connect to.

#include <string>
#include <vector>

#include "skinui/skin_dialog.h"

class CServerListDlg : public CSkinDialog {
public:
    CServerListDlg(CRegistryKey& settings, const plat::Point* origin, plat::Window* parent);

    // After result 1: the address chosen, as the list shows it.
    const std::string& ChosenServer() const { return m_strChosen; }
    const std::vector<std::string>& Servers() const { return m_servers; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override { return true; }
    bool PreTranslate(const plat::InputEvent& e) override;

private:
    void Load();
    // The list box's items, in order, become the stored list. Values past the
    // new count are left as they are: nothing reads them.
    void Save();
    CSkinListBox* List() const;

    CRegistryKey& m_settings;
    std::vector<std::string> m_servers;
    std::string m_strChosen;
};
