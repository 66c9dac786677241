/*
 * Loads the stored network settings into the dialog and writes them back on SOK. The control names
 * mislead: the edit RATING holds the player's name and the edit OPPONENT holds a rating, and both
 * ShowRating and Store depend on that. RESET looks the rating up again for whatever name is typed
 * at the moment.
 */
#include "net/net_options_dlg.h"

#include <climits>

#include "net/settings_failure.h"

namespace {

// The name is both the radio's name and the text stored under "netmode", so renaming one makes
// settings already saved read as the default.
struct Mode {
    const char* name;
    int id;
};
constexpr Mode kModes[] = {{"RADIO_RAND", 2000}, {"RADIO_WAIT", 2001}, {"RADIO_SELECT", 2002}};
constexpr const char* kDefaultMode = "RADIO_SELECT";

int ModeButtonId(const std::string& stored) {
    for (const Mode& m : kModes)
        if (stored == m.name) return m.id;
    // This id must stay that of kDefaultMode.
    return 2002;  // anything else reads as a missing value
}

}  // namespace

int LeadingInteger(std::string_view text) {
    // The range from tab to carriage return covers the other C blanks, newline included; "
    // -12abc" gives -12.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at each digit keeps long input from overflowing. The limit is one above INT_MAX
        // so that "-2147483648" still comes out exactly.
        if (value > 1LL + INT_MAX) value = 1LL + INT_MAX;
    }
    if (negative) value = -value;
    // Only the positive side can be out of range: 2147483648 becomes 2147483647, while its
    // negative is the lowest int.
    return value > INT_MAX ? INT_MAX : int(value);
}

CNetOptionsDlg::CNetOptionsDlg(CRegistryKey& settings, const plat::Point* origin, plat::Window* parent)
    : CSkinDialog("netoptions", origin, parent, false, 1), m_settings(settings) {}

bool CNetOptionsDlg::OnInitDialog() {
    AddChecked(ModeButtonId(m_settings.GetString("netmode", kDefaultMode)));
    const bool focusFirst = CSkinDialog::OnInitDialog();
    SetEditText("RATING", m_settings.GetString("netip\\name", "Your_Name"));
    ShowRating();
    return focusFirst;
}

void CNetOptionsDlg::ShowRating() {
    std::string name;
    GetEditText("RATING", name);
    // Replaces whatever was typed in OPPONENT; for "Ann" the value read is "rating_Ann".
    SetEditText("OPPONENT", std::to_string(m_settings.GetInt("rating_" + name, 0)));
}

bool CNetOptionsDlg::Store() {
    std::string mode = GetCheckedRadioName();
    if (mode.empty()) mode = kDefaultMode;
    std::string rating, name;
    GetEditText("OPPONENT", rating);
    GetEditText("RATING", name);
    // The chain stops at the first failure: if "netopponent" fails, "netmode" is already written
    // and the name is not tried.
    const char* failed = !m_settings.WriteString("netmode", mode)                      ? "netmode"
                         : !m_settings.WriteInt("netopponent", LeadingInteger(rating)) ? "netopponent"
                         : !m_settings.WriteString("netip\\name", name)                ? "netip\\name"
                                                                                       : nullptr;
    if (failed) ShowSettingsFailure(*this, m_settings, failed);
    return !failed;
}

bool CNetOptionsDlg::OnButton(const std::string& name, unsigned /*id*/) {
    if (name == "RESET") {
        ShowRating();
        return true;
    }
    if (name == "SOK") {
        Store();
        EndDialog(1);
        return true;
    }
    return false;  // SCANCEL and the radios: the default handling
}
