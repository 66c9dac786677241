#pragma once
// The log-in account: a name and a password typed twice, asked for when no
// password is stored for the name or when the server refuses it.

#include <string>

#include "skinui/skin_dialog.h"

class CAccountDlg : public CSkinDialog {
public:
    // The NAME edit starts with name.
    CAccountDlg(const std::string& name, const plat::Point* origin, plat::Window* parent);

    // After result 1: what was typed.
    const std::string& Name() const { return m_strName; }
    const std::string& Password() const { return m_strPassword; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;

private:
    // Takes the edits; ends with 1 when both passwords agree and are not empty.
    void TryAccept();

    std::string m_strName;
    std::string m_strPassword;
};
