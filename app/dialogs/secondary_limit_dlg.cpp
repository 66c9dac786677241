/*
 * Applies the shared paging to the secondary scripts; radio ids 2000 to 2002 switch pages, and OK
 * stores the form before closing.
 */
#include "app/dialogs/secondary_limit_dlg.h"

CSecondaryLimitDlg::CSecondaryLimitDlg(plat::Window* parent, const plat::Point* origin,
                                       SearchLimitText* secondary)
    : CLimitPageDialog("SECONDARY1", "SECONDARY", kPageCount, origin, parent, secondary) {}

bool CSecondaryLimitDlg::OnButton(const std::string&, unsigned id) {
    if (HandlePageButton(id)) return true;
    if (id == unsigned(kOk)) StorePage();
    return false;
}
