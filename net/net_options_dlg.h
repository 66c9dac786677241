#pragma once
// The network settings behind the main window's NETWORK button: how an
// opponent is found, the player's name, and the rating kept locally for any
// name typed into it.

#include "skinui/skin_dialog.h"

class CNetOptionsDlg : public CSkinDialog {
public:
    CNetOptionsDlg(CRegistryKey& settings, const plat::Point* origin, plat::Window* parent);

    // OPPONENT := the rating stored for the name in RATING (0 without one).
    void ShowRating();

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;

private:
    // Writes the three values; false (and the user told) when one failed.
    bool Store();

    CRegistryKey& m_settings;
};

// The integer at the start of text, as a C program reads one: blanks, a sign,
// digits; 0 without digits, clamped to the range of int.
int LeadingInteger(std::string_view text);
