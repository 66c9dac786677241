#pragma once
// The preferences dialog: five check boxes over a copy of the options' nine flags. A box's id
// less 2001 is its flag's place in the block. Opening clears the resign permission in the
// block (the engine never resigns) while its box still shows the stored value; OK writes the
// boxes into the block, cancel leaves the rest of it as it was.
#include "app/game/options.h"
#include "skinui/skin_dialog.h"

class CPreferencesDlg : public CSkinDialog {
public:
    static constexpr int kOk = 2008;
    static constexpr int kCancel = 2009;
    static constexpr int kBoxes[] = {2007, 2003, 2004, 2005, 2006};

    CPreferencesDlg(const plat::Point* origin, OptionFlags* flags, plat::Window* parent);

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;

private:
    void StoreBoxes();

    OptionFlags* m_flags;
};

// The flag at place index (0 to 8) of the block, in the order the options keep them.
int* FlagAt(OptionFlags& flags, int index);
