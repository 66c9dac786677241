/*
 * Shows on-off settings as check boxes and writes them back through WriteBoxes on OK or Enter; the
 * other buttons leave the settings untouched.
 */
#include "app/dialogs/visual_fx_dlg.h"

#include <iostream>

#include "skinui/registry_key.h"

CVisualFxDlg::CVisualFxDlg(const plat::Point* origin, plat::Window* parent, CRegistryKey* settings)
    : CSkinDialog("visualfx", origin, parent, false, 1), m_settings(settings) {}

bool CVisualFxDlg::OnInitDialog() {
    const bool result = CSkinDialog::OnInitDialog();
    // Box and value are paired by position: i = 3 is box 2004 and "visualfx/compmove", so the
    // order of kValues must match the box ids.
    for (int i = 0; i < int(std::size(kValues)); ++i) {
        int value = 1;
        if (m_settings) m_settings->ReadInt(kValues[i], value, 1);
        // A box is on or off, whatever number is stored.
        SetCheck(kFirstBox + i, value != 0 ? 1 : 0);
    }
    return result;
}

void CVisualFxDlg::WriteBoxes() {
    if (!m_settings) return;
    for (int i = 0; i < int(std::size(kValues)); ++i) {
        const int state = GetCheck(kFirstBox + i);
        if (state < 0) continue;  // a box the script lacks
        if (!m_settings->WriteInt(kValues[i], state)) {
            // Nothing sets this back to true, so one failure is remembered for as long as the
            // dialog object lives.
            m_saved = false;
            std::cerr << "settings: " << kValues[i] << " could not be written: " << m_settings->LastError()
                      << "\n";
        }
    }
}

bool CVisualFxDlg::OnButton(const std::string&, unsigned id) {
    if (id == unsigned(kOk)) WriteBoxes();
    return false;
}

bool CVisualFxDlg::OnOkCommand() {
    WriteBoxes();
    return false;
}
