/*
 * Provides picker layout, drawing and list keys as free functions that keep no state: the caller
 * passes in the client rectangle, line height, canvas, list and callbacks. The result of
 * HandlePickerListKey tells the caller whether the key is used up.
 */
#include "platform/shell/picker_parts.h"

#include <algorithm>

#include "platform/wnd/list_widget.h"
#include "platform/wnd/plain_look.h"

namespace plat {

Rect CentredPickerRect(Size screen, int width, int height) {
    // On a 320 x 240 screen, 400 x 200 becomes 304 x 200 at (8, 20), since 16 pixels stay free in
    // each direction.
    const int w = std::min(width, std::max(0, screen.cx - 16));
    const int h = std::min(height, std::max(0, screen.cy - 16));
    return Rect::FromSize((screen.cx - w) / 2, (screen.cy - h) / 2, w, h);
}

Rect PickerPathRect(const Rect& client, int lineHeight) {
    return {kPickerPad, plain::kTitleHeight + kPickerGap, client.right - kPickerPad,
            plain::kTitleHeight + kPickerGap + lineHeight + 4};
}

int PickerButtonsTop(const Rect& client) { return client.bottom - kPickerPad - plain::kButtonH - kPickerGap; }

Rect DrawPickerPathBox(Canvas& c, const Rect& path) {
    c.FillRect(path, Rgb(255, 255, 255));
    plain::Bevel(c, path, true);
    c.SetBkMode(BkMode::Transparent);
    c.SetTextColor(plain::kInk);
    return {path.left + 4, path.top, path.right - 4, path.bottom};
}

void DrawPickerListFrame(Canvas& c, const Window* list) {
    if (!list) return;
    const Rect lr = list->GetRect();
    // Grown by one pixel on each side so that the bevel surrounds the list and is not covered by
    // it.
    plain::Bevel(c, {lr.left - 1, lr.top - 1, lr.right + 1, lr.bottom + 1}, true);
}

bool HandlePickerListKey(const InputEvent& event, ListWidget* list, const std::function<void(int index)>& openEntry,
                         const std::function<void()>& goUp) {
    if (event.type != EventType::KeyDown || (event.mods & (kModAlt | kModCtrl)) || !list || !list->HasFocus())
        return false;
    // Enter with no highlighted entry is reported as not handled.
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
