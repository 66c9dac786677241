/*
 * Ties check boxes to option flags by arithmetic on their ids: a box's id less kFirstFlagId is the
 * index FlagAt resolves. Opening copies flags to boxes, and either way of pressing OK copies them
 * back through StoreBoxes.
 */
#include "app/dialogs/preferences_dlg.h"

#include <cstddef>

namespace {
constexpr int kFirstFlagId = 2001;
// Must match the place of canResign in kOrder below.
constexpr int kCanResign = 2;
}  // namespace

int* FlagAt(OptionFlags& flags, int index) {
    // The order is a contract with the box ids: box 2003 gives index 2, which is canResign.
    // Reordering would tie boxes to the wrong flags.
    static constexpr int OptionFlags::*kOrder[] = {
        &OptionFlags::beepAfterMove, &OptionFlags::beepOnError,   &OptionFlags::canResign,
        &OptionFlags::useBook,       &OptionFlags::thinkWhenIdle, &OptionFlags::randomizeMoves,
        &OptionFlags::showCompMove,  &OptionFlags::mp3Music,      &OptionFlags::speech,
    };
    if (index < 0 || index >= int(std::size(kOrder))) return nullptr;
    return &(flags.*kOrder[index]);
}

CPreferencesDlg::CPreferencesDlg(const plat::Point* origin, OptionFlags* flags, plat::Window* parent)
    : CSkinDialog("preferences", origin, parent, false, 1), m_flags(flags) {}

bool CPreferencesDlg::OnInitDialog() {
    const bool result = CSkinDialog::OnInitDialog();
    if (!m_flags) return result;
    // Runs before the flag is cleared below, or the resign box would show 0 instead of the stored
    // value.
    for (int id : kBoxes)
        if (int* flag = FlagAt(*m_flags, id - kFirstFlagId)) SetCheck(id, *flag != 0 ? 1 : 0);
    *FlagAt(*m_flags, kCanResign) = 0;
    return result;
}

void CPreferencesDlg::StoreBoxes() {
    if (!m_flags) return;
    for (int id : kBoxes) {
        const int state = GetCheck(id);
        // A box the script lacks leaves its flag alone.
        if (int* flag = FlagAt(*m_flags, id - kFirstFlagId); flag && state >= 0) *flag = state;
    }
}

bool CPreferencesDlg::OnButton(const std::string&, unsigned id) {
    // Any other button, cancel included, stores nothing.
    if (id == unsigned(kOk)) StoreBoxes();
    return false;
}

bool CPreferencesDlg::OnOkCommand() {
    // Enter is the same OK as the button.
    StoreBoxes();
    return false;
}
