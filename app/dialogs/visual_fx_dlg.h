#pragma once
// The visual-effects dialog: five check boxes over the settings values "visualfx/shadow",
// "visualfx/reflect", "visualfx/stretch", "visualfx/compmove" and "visualfx/butfade" (each 1
// when not stored). Only OK writes them.
#include "skinui/skin_dialog.h"

class CRegistryKey;

class CVisualFxDlg : public CSkinDialog {
public:
    static constexpr int kFirstBox = 2001;
    static constexpr const char* kValues[] = {"visualfx/shadow", "visualfx/reflect", "visualfx/stretch",
                                              "visualfx/compmove", "visualfx/butfade"};
    static constexpr int kOk = 2008;
    static constexpr int kCancel = 2009;

    // settings: the application's key; null shows the defaults and stores nothing.
    CVisualFxDlg(const plat::Point* origin, plat::Window* parent, CRegistryKey* settings);

    // False when a value could not be written on OK (the others are still written).
    bool Saved() const { return m_saved; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;

private:
    void WriteBoxes();

    CRegistryKey* m_settings;
    bool m_saved = true;
};
