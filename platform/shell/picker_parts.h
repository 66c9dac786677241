#pragma once
// What the file and folder pickers share: their layout, the path box and the list's frame, and
// the keys they take in their list (Enter opens the highlighted entry, Backspace goes up one
// folder; other keys, and keys with Alt or Ctrl, go on to the dialog).
#include <functional>

#include "platform/gfx/canvas.h"
#include "platform/wnd/input.h"

namespace plat {

class ListWidget;
class Window;

constexpr int kPickerPad = 8;
constexpr int kPickerGap = 6;
constexpr Pixel kPickerErrorInk = Rgb(176, 0, 0);

// width x height centred on the screen, smaller on a screen without room for it.
Rect CentredPickerRect(Size screen, int width, int height);
// The line at the top that shows the folder.
Rect PickerPathRect(const Rect& client, int lineHeight);
// The bottom of the area above the OK and Cancel buttons.
int PickerButtonsTop(const Rect& client);
// The path box sunk into the face, ready for text in the plain ink; returns where the text goes.
Rect DrawPickerPathBox(Canvas& canvas, const Rect& path);
// The sunk frame around the list.
void DrawPickerListFrame(Canvas& canvas, const Window* list);

// True when the key was Enter or Backspace in the list and was handled.
bool HandlePickerListKey(const InputEvent& event, ListWidget* list, const std::function<void(int index)>& openEntry,
                         const std::function<void()>& goUp);

}  // namespace plat
