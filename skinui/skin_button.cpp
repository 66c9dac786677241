#include "skinui/skin_button.h"

#include <cstdlib>

#include "skinui/bitmap_resource.h"
#include "skinui/button_look.h"

namespace {

bool CreateFromLine(CSkinButton& button, ButtonKind kind, const std::string& line, plat::Window* parent,
                    const plat::Point* offset) {
    ButtonSpec spec;
    std::string error;
    return ParseButtonColumns(kind, line, spec, error) && button.CreateFromSpec(spec, parent, offset);
}

}  // namespace

bool CSkinButton::CreateBut(const std::string& line, plat::Window* parent, const plat::Point* offset) {
    return CreateFromLine(*this, ButtonKind::But, line, parent, offset);
}
bool CSkinButton::CreateJbut(const std::string& line, plat::Window* parent, const plat::Point* offset) {
    return CreateFromLine(*this, ButtonKind::Jbut, line, parent, offset);
}
bool CSkinButton::CreateJbutd(const std::string& line, plat::Window* parent, const plat::Point* offset) {
    return CreateFromLine(*this, ButtonKind::Jbutd, line, parent, offset);
}

bool CSkinButton::CreateFromSpec(const ButtonSpec& spec, plat::Window* parent, const plat::Point* offset,
                                 const plat::ResourceModule* module) {
    m_bitmapMode = spec.kind == ButtonKind::But;
    if (spec.kind == ButtonKind::Jbutd) m_disabledLook = 0;
    m_state = spec.state;
    m_style = spec.style;
    m_name = spec.name;
    m_id = spec.id;

    plat::Rect rect;
    if (m_bitmapMode) {
        if (!LoadBitmapResource(spec.id, module, m_bitmaps[0]) || !LoadBitmapResource(spec.id + 1, module, m_bitmaps[1]))
            return false;
        rect = plat::Rect::FromSize(spec.x, spec.y, m_bitmaps[0].Width(), m_bitmaps[0].Height());
    } else {
        const std::string names[3] = {spec.name, spec.name + "_", spec.name + "D"};
        const int count = spec.kind == ButtonKind::Jbutd ? 3 : 2;
        for (int i = 0; i < count; ++i)
            if (!m_images[i].LoadJpegResource(names[i].c_str(), module)) return false;
        rect = plat::Rect::FromSize(spec.x, spec.y, m_images[0].GetWidth(), m_images[1].GetHeight());
    }
    if (offset) rect = rect.Offset(offset->x, offset->y);
    if (!parent || !Create(*parent, rect, spec.id, spec.name)) return false;
    SetText(spec.name);
    SetWantsDoubleClicks(true);
    return true;
}

void CSkinButton::Disable() {
    m_disabledLook = 1;
    m_state = 0;
    RedrawNow();
}

void CSkinButton::Enable() {
    m_disabledLook = 0;
    RedrawNow();
}

void CSkinButton::ClearRadio() {
    if (m_style != "radio") return;
    m_state = 0;
    RedrawNow();
}

void CSkinButton::OnPaint(plat::Canvas& dc) { DrawItem(dc, ClientRect(), m_pressed); }

void CSkinButton::DrawItem(plat::Canvas& dc, const plat::Rect& item, bool selected) {
    const bool pressed = m_state == -1 ? selected : m_state != 0;
    switch (ChooseButtonLook(m_bitmapMode, m_glowMode, pressed, IsDisabledLook(), !m_images[2].IsEmpty())) {
    case ButtonLook::PressedBitmap:
    case ButtonLook::NormalBitmap: {
        const plat::Surface& bitmap = m_bitmaps[pressed ? 0 : 1];
        dc.BitBlt(item.left, item.top, item.Width(), item.Height(), bitmap, 0, 0);
        break;
    }
    case ButtonLook::Glow:
        m_images[1].DrawAt(dc, item);
        m_images[0].AlphaDraw(dc, item, plat::Rect::FromSize(0, 0, item.Width(), item.Height()), m_glow.Glow());
        break;
    case ButtonLook::Disabled:
        m_images[2].DrawAt(dc, item);
        break;
    case ButtonLook::Pressed:
        m_images[0].DrawAt(dc, item);
        break;
    case ButtonLook::Normal:
        m_images[1].DrawAt(dc, item);
        break;
    }
}

// ---- press behaviour of a push button ------------------------------------------

void CSkinButton::SetPressed(bool pressed) {
    if (m_pressed == pressed) return;
    m_pressed = pressed;
    RedrawNow();
}

void CSkinButton::Click(int code) {
    if (plat::Window* parent = Parent()) parent->SendCommand(m_id, code, this);
}

void CSkinButton::OnMouseDown(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    SetCapture();
    SetFocus();
    m_tracking = true;
    SetPressed(true);
}

void CSkinButton::OnDoubleClick(const plat::InputEvent& e) {
    if (e.button == plat::MouseButton::Left) Click(kButtonDoubleClicked);
}

void CSkinButton::OnMouseMove(const plat::InputEvent& e) {
    const bool inside = ClientRect().Contains(e.pos);
    if (m_glowMode) {
        // The glow holds and lets go of the mouse itself; a press held while
        // leaving loses the capture and so gives no click.
        Apply(m_glow.MouseMove(inside));
        return;
    }
    if (m_tracking) SetPressed(inside);
}

void CSkinButton::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left) return;
    if (m_glowMode) Apply(m_glow.ButtonUp());  // the button dims after a click
    if (!m_tracking) return;
    const bool inside = ClientRect().Contains(e.pos);
    m_tracking = false;
    ReleaseCapture();
    SetPressed(false);
    if (inside) Click(0);
}

void CSkinButton::OnCaptureLost() {
    m_tracking = false;
    SetPressed(false);
}

void CSkinButton::OnTimer(int id) {
    if (id != int(kGlowTimerId)) return;
    const int step = m_fadeStep ? m_fadeStep() : kGlowMinStep + std::rand() % (kGlowMaxStep - kGlowMinStep + 1);
    Apply(m_glow.Tick(step));
}

void CSkinButton::Apply(const ButtonGlow::Effects& effects) {
    if (effects.stopTimer) KillTimer(int(kGlowTimerId));
    if (effects.startTimer) SetTimer(int(kGlowTimerId), kGlowTimerMs);
    if (effects.releaseCapture) {
        if (HasCapture()) ReleaseCapture();
        m_tracking = false;
        m_pressed = false;
    }
    if (effects.capture && !HasCapture()) SetCapture();
    if (effects.draw) RedrawNow();
}
