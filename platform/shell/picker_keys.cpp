/*
 * Turns Enter and Backspace in a focused list into calls of the two callbacks, and returns false
 * for what it leaves to the caller, including a null list and Enter with nothing highlighted.
 */
#include "platform/shell/picker_keys.h"

#include "platform/wnd/list_widget.h"

namespace plat {

bool HandlePickerListKey(const InputEvent& event, ListWidget* list, const std::function<void(int index)>& openEntry,
                         const std::function<void()>& goUp) {
    if (event.type != EventType::KeyDown || (event.mods & (kModAlt | kModCtrl)) || !list || !list->HasFocus())
        return false;
    if (event.key == key::Return && list->GetCurSel() >= 0) {
        openEntry(list->GetCurSel());
        return true;
    }
    if (event.key == key::Backspace) {
        goUp();
        return true;
    }
    return false;
}

}  // namespace plat
