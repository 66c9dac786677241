/*
 * Mouse, key and focus events meet in one pressed flag that painting reads, and a completed press
 * ends in a command to the parent. The mouse path rests on the capture taken at the press: without
 * it, moves are ignored and a release cannot click.
 */
#include "platform/wnd/push_button.h"

#include "platform/wnd/plain_look.h"

namespace plat {

void PushButton::OnPaint(Canvas& c) {
    const Rect r = ClientRect();
    c.FillRect(r, plain::kFace);
    plain::Bevel(c, r, m_pressed);
    c.SetBkMode(BkMode::Transparent);
    c.SetTextColor(plain::kInk);
    const int shift = m_pressed ? 1 : 0;
    c.DrawText(Text(), r.Offset(shift, shift), kTextCenter | kTextVCenter | kTextSingleLine);
    if (HasFocus()) c.DrawFocusRect({r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
}

void PushButton::OnMouseDown(const InputEvent&) {
    SetFocus();
    SetCapture();
    SetPressed(true);
}

void PushButton::OnMouseMove(const InputEvent& e) {
    if (HasCapture()) SetPressed(ClientRect().Contains(e.pos));
}

void PushButton::OnMouseUp(const InputEvent& e) {
    // Settled first, since the two calls below clear the capture and the flag it tests.
    const bool click = HasCapture() && m_pressed && ClientRect().Contains(e.pos);
    ReleaseCapture();
    SetPressed(false);
    if (click) Click();
}

void PushButton::OnKeyDown(const InputEvent& e) {
    if (e.key == key::Space) SetPressed(true);
}

void PushButton::OnKeyUp(const InputEvent& e) {
    // A Space press that a focus loss has already undone clicks nothing on release.
    if (e.key != key::Space || !m_pressed) return;
    SetPressed(false);
    Click();
}

// Enter reaches the dialog manager (which would press OK) only after the
// focused window has seen it; a focused button takes it as its own click.
bool PushButton::PreTranslate(const InputEvent& e) {
    if (e.type != EventType::KeyDown || e.key != key::Return || (e.mods & kModAlt) || !HasFocus())
        return false;
    Click();
    return true;
}

void PushButton::OnKillFocus(Window*) {
    SetPressed(false);
    // SetPressed returns early for a button that was up, yet its focus rectangle must still be
    // erased.
    Invalidate();
}

void PushButton::SetPressed(bool on) {
    if (on == m_pressed) return;
    m_pressed = on;
    Invalidate();
}

void PushButton::Click() {
    if (Parent()) Parent()->SendCommand(Id(), 0, this);
}

}  // namespace plat
