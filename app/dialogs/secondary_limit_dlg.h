#pragma once
// The secondary limit, the one that follows the first period of N moves in M minutes: none,
// a game in N minutes, or again N moves in M minutes (pages "SECONDARY1" to "SECONDARY3").
// SECONDARY_OK stores the page and the texts; SECONDARY_CANCEL leaves the text form alone.
#include "app/dialogs/limit_page_dialog.h"

class CSecondaryLimitDlg : public CLimitPageDialog {
public:
    static constexpr int kPageCount = 3;
    static constexpr int kOk = 2003;
    static constexpr int kCancel = 2004;

    CSecondaryLimitDlg(plat::Window* parent, const plat::Point* origin, SearchLimitText* secondary);

protected:
    bool OnButton(const std::string& name, unsigned id) override;
};
