#pragma once
// The keys both pickers take in their list: Enter opens the highlighted entry and Backspace goes
// up one folder. Other keys, and keys with Alt or Ctrl, go on to the dialog.
#include <functional>

#include "platform/wnd/input.h"

namespace plat {

class ListWidget;

// True when the key was one of the two and was handled.
bool HandlePickerListKey(const InputEvent& event, ListWidget* list, const std::function<void(int index)>& openEntry,
                         const std::function<void()>& goUp);

}  // namespace plat
