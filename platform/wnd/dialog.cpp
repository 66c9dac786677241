/*
 * Takes a dialog from creation to its result. DoModal and CreateModeless share Initialise, which
 * creates the window if needed, runs OnInitDialog and places the first focus. PreTranslate turns
 * Return and Escape into commands, OnCommand passes them to OnOK and OnCancel, and EndDialog then
 * ends the modal loop or hides a modeless dialog.
 */
#include "platform/wnd/dialog.h"

#include <algorithm>

#include "platform/wnd/desktop.h"

namespace plat {

namespace {
void CollectTabStops(const Window& w, std::vector<Window*>& out) {
    for (Window* child : w.Children()) {
        // The subtree of a hidden or disabled child is not visited, so nothing inside it can be a
        // tab stop.
        if (!child->IsVisible() || !child->IsEnabled()) continue;
        if (child->IsTabStop()) out.push_back(child);
        CollectTabStops(*child, out);
    }
}
}  // namespace

bool Dialog::Initialise(Desktop& desktop, const Rect& rect) {
    if (!IsLive() && !Create(desktop, rect, Id(), Name(), false)) return false;
    // Reset before OnInitDialog, so a dialog that is run again does not report its previous
    // result.
    m_result = -1;
    const bool focusFirst = OnInitDialog();
    if (!IsLive()) return false;
    if (focusFirst) {
        const std::vector<Window*> stops = TabStops();
        if (stops.empty()) {
            SetFocus();
        } else {
            stops.front()->FocusByDialog();
        }
    }
    return IsLive();
}

int Dialog::DoModal(Desktop& desktop, const Rect& rect) {
    // Saved before Initialise, which may move the focus into the dialog.
    const std::uint64_t focus = desktop.SaveFocus();
    if (!Initialise(desktop, rect)) return -1;
    const int result = desktop.RunModal(*this);
    // A handler may already have destroyed the dialog during the loop.
    if (IsLive()) {
        Show(false);
        Destroy();
    }
    desktop.RestoreFocus(focus);
    return result;
}

bool Dialog::CreateModeless(Desktop& desktop, const Rect& rect) {
    if (!Initialise(desktop, rect)) return false;
    Show(true);
    return true;
}

void Dialog::EndDialog(int result) {
    m_result = result;
    if (!IsLive()) return;
    if (GetDesktop()->IsModal(*this)) {
        GetDesktop()->EndModal(*this, result);
    } else {
        Show(false);
    }
}

std::vector<Window*> Dialog::TabStops() const {
    std::vector<Window*> out;
    CollectTabStops(*this, out);
    return out;
}

void Dialog::FocusNextTabStop(bool backwards) {
    const std::vector<Window*> stops = TabStops();
    if (stops.empty()) return;
    Desktop* desktop = GetDesktop();
    const auto current = std::find(stops.begin(), stops.end(), desktop ? desktop->Focus() : nullptr);
    std::size_t index = 0;
    if (current != stops.end()) {
        const std::size_t at = std::size_t(current - stops.begin());
        // Adding the size before taking 1 away keeps the unsigned index from wrapping: with 3
        // stops, going back from 0 gives (0 + 3 - 1) % 3 = 2. If the focus is on no stop, forwards
        // starts at the first and backwards at the last.
        index = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else if (backwards) {
        index = stops.size() - 1;
    }
    stops[index]->FocusByDialog();
}

bool Dialog::OnCommand(const Command& command) {
    if (command.code != 0) return false;
    if (command.id == kIdOk) {
        OnOK();
        return true;
    }
    if (command.id == kIdCancel) {
        OnCancel();
        return true;
    }
    return false;
}

bool Dialog::PreTranslate(const InputEvent& event) {
    if (event.type != EventType::KeyDown || (event.mods & kModAlt)) return false;
    switch (event.key) {
        case key::Tab:
            FocusNextTabStop((event.mods & kModShift) != 0);
            return true;
        case key::Return:
            SendCommand(kIdOk);
            return true;
        case key::Escape:
        case key::Cancel:
            SendCommand(kIdCancel);
            return true;
        default:
            return false;
    }
}

}  // namespace plat
