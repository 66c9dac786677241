#pragma once
// The plain push button of the program's own windows: pressed while the mouse
// is held inside it, clicked on release inside; Space, or Enter while it has
// the focus, clicks it from the keyboard. A click sends its id to its parent.

#include "platform/wnd/window.h"

namespace plat {

class PushButton final : public Window {
public:
    PushButton() { SetTabStop(true); }

protected:
    void OnPaint(Canvas& c) override;
    void OnMouseDown(const InputEvent&) override;
    void OnMouseMove(const InputEvent& e) override;
    void OnMouseUp(const InputEvent& e) override;
    void OnCaptureLost() override { SetPressed(false); }
    void OnKeyDown(const InputEvent& e) override;
    void OnKeyUp(const InputEvent& e) override;
    bool PreTranslate(const InputEvent& e) override;
    void OnSetFocus(Window*) override { Invalidate(); }
    void OnKillFocus(Window*) override;

private:
    void SetPressed(bool on);
    void Click();
    bool m_pressed = false;
};

}  // namespace plat
