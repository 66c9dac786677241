/*
 * Adds presets and the secondary limit to the shared paging. Radio buttons go to the base class
 * first, then the dialog's own buttons are handled; OK stores the page before the button is passed
 * on.
 */
#include "app/dialogs/search_limit_dlg.h"

#include "app/dialogs/secondary_limit_dlg.h"

namespace {

struct Preset {
    int result;
    int page;
    const char* text1;
};
// Each preset sets a page and its first text: PRESET_HARD is 100 seconds a move, PRESET_MASTER a
// game in 100 minutes.
constexpr Preset kPresetTable[] = {
    {CSearchLimitDlg::PRESET_EASY, LIMIT_PLIES, "1"},
    {CSearchLimitDlg::PRESET_MID, LIMIT_PLIES, "3"},
    {CSearchLimitDlg::PRESET_HARD, LIMIT_SECONDS, "100"},
    {CSearchLimitDlg::PRESET_MASTER, LIMIT_GAME, "100"},
};

}  // namespace

CSearchLimitDlg::CSearchLimitDlg(plat::Window* parent, const plat::Point* origin, SearchLimitText* primary,
                                 SearchLimitText* secondary)
    : CLimitPageDialog("SEARCH4", "SEARCH", kPageCount, origin, parent, primary), m_secondary(secondary) {}

bool CSearchLimitDlg::OnButton(const std::string&, unsigned id) {
    if (HandlePageButton(id)) return true;
    switch (id) {
        case kSecondary: {
            // Owned by this dialog, not the main window, so this one takes no clicks meanwhile.
            CSecondaryLimitDlg secondary(this, &Origin(), m_secondary);
            // Its OK writes to m_secondary at once, without waiting for this dialog's OK.
            secondary.DoModal();
            return true;
        }
        case kPresets:
            RunPresets();
            return true;
        case kOk:
            StorePage();
            return false;
        default:
            return false;
    }
}

void CSearchLimitDlg::RunPresets() {
    CSkinDialog presets("aipresets", &Origin(), this, false, 1);
    const int result = presets.DoModal();
    for (const Preset& preset : kPresetTable) {
        // A result outside the table, such as a cancel, changes neither the texts nor the page.
        if (preset.result != result) continue;
        if (SearchLimitText* text = LimitText()) {
            text->page = preset.page;
            SearchLimitText::SetText(text->text1, preset.text1);
        }
        // Comes after the texts are stored, because the switch fills the new edits from them.
        SwitchToPage(preset.page);
    }
}
