#pragma once
// A dialog: a top-level window with the dialog manager's keys (Enter is OK,
// Escape and Ctrl+Break cancel, Tab moves between tab stops) that runs modally
// in a nested loop or stays open modeless.

#include "platform/wnd/window.h"

namespace plat {

class Dialog : public Window {
public:
    // Creates the dialog hidden at rect, initialises it, focuses its first
    // tab stop, shows it and runs it until EndDialog; then hides and destroys
    // it and returns the result (-1 when it could not be created or the loop
    // ended without a result).
    int DoModal(Desktop& desktop, const Rect& rect);
    // Creates, initialises and shows the dialog; it stays until destroyed.
    bool CreateModeless(Desktop& desktop, const Rect& rect);
    // Modal: records the result and ends the loop once the current handler
    // returns. Modeless: hides the dialog.
    void EndDialog(int result);
    int Result() const { return m_result; }

    // Tab stops: visible, enabled tab-stop descendants in creation order.
    std::vector<Window*> TabStops() const;
    // Moves the focus to the next (or previous) tab stop, wrapping around.
    void FocusNextTabStop(bool backwards);

protected:
    // Return true to have the focus put on the first tab stop.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(kIdOk); }
    virtual void OnCancel() { EndDialog(kIdCancel); }
    bool OnCommand(const Command& command) override;
    // The dialog manager.
    bool PreTranslate(const InputEvent& event) override;

private:
    bool Initialise(Desktop& desktop, const Rect& rect);
    int m_result = -1;
};

}  // namespace plat
