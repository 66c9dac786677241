#pragma once
// What a skinned dialog needs of a scroll selector: its index, which the dialog
// keeps in the settings from one showing to the next, and the button commands
// it takes. The selector itself derives from this.

#include "platform/wnd/window.h"

class CScrollSelectorBase : public plat::Window {
public:
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int index) = 0;
    // True when the command is one of the selector's own (its navigation buttons).
    virtual bool OnSelectorCommand(unsigned id) = 0;
};
