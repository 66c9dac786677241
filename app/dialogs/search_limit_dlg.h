#pragma once
// The search limit: plies, seconds per move, a game in N minutes, or N moves in M minutes
// (pages "SEARCH1" to "SEARCH4" on the face of "SEARCH4"). The first three pages offer three
// radio buttons, so the page of N moves in M minutes, with its SECONDARY button for the limit
// that follows, shows only for a limit that already has that type. PRESETS offers four ready
// limits, which go into the text form at once; SOK keeps them with everything else, SCANCEL
// drops them.
#include "app/dialogs/limit_page_dialog.h"

class CSearchLimitDlg : public CLimitPageDialog {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kSecondary = 2004;
    static constexpr int kOk = 2005;
    static constexpr int kCancel = 2006;
    static constexpr int kPresets = 2010;
    // Results of "aipresets".
    enum : int { PRESET_EASY = 2000, PRESET_MID = 2001, PRESET_HARD = 2002, PRESET_MASTER = 2003 };

    CSearchLimitDlg(plat::Window* parent, const plat::Point* origin, SearchLimitText* primary,
                    SearchLimitText* secondary);

protected:
    bool OnButton(const std::string& name, unsigned id) override;

private:
    void RunPresets();

    SearchLimitText* m_secondary;
};
