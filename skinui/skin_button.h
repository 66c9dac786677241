#pragma once
// The image button of the layout scripts and of the main window: a normal
// picture NAME_, a pressed / switched-on / lit picture NAME and, for `jbutd`,
// a disabled look NAMED; or two bitmap resources for `but`. It works as a push
// button, a check box or a radio button; the dialog does the check and radio
// logic from its fields. On the main window it glows under the mouse.

#include <functional>
#include <string>

#include "platform/gfx/surface.h"
#include "platform/res/resource_module.h"
#include "platform/wnd/window.h"
#include "skinui/button_glow.h"
#include "skinui/layout_script.h"
#include "skinui/skin_image.h"

// Notification code of a double-click on a button; the dialog ignores it.
constexpr int kButtonDoubleClicked = 5;

class CSkinButton : public plat::Window {
public:
    CSkinButton() = default;

    // Parse one script line (the part after the keyword), load the pictures and
    // create the window in parent, moved by offset. False when the line is
    // malformed or a picture is missing; the caller then deletes the button.
    bool CreateBut(const std::string& line, plat::Window* parent, const plat::Point* offset);
    bool CreateJbut(const std::string& line, plat::Window* parent, const plat::Point* offset);
    bool CreateJbutd(const std::string& line, plat::Window* parent, const plat::Point* offset);
    // The same from parsed columns, with pictures from module (null: the program's).
    bool CreateFromSpec(const ButtonSpec& spec, plat::Window* parent, const plat::Point* offset,
                        const plat::ResourceModule* module = nullptr);

    void Disable();  // disabled look, state 0
    void Enable();
    void ClearRadio();  // a radio button goes off

    // Draws the look for the given press of a push button.
    void DrawItem(plat::Canvas& dc, const plat::Rect& item, bool selected);

    // The fields the dialog's routing reads and writes.
    const std::string& GetName() const { return m_name; }
    int GetId() const { return m_id; }
    int m_state = -1;  // -1 push button, 0 off, 1 on
    const std::string& Style() const { return m_style; }
    bool IsDisabledLook() const { return m_disabledLook == 1; }
    int DisabledLook() const { return m_disabledLook; }
    bool IsBitmapMode() const { return m_bitmapMode; }

    // The main window turns the hover glow on.
    void SetGlowMode(bool on) { m_glowMode = on; }
    bool GlowMode() const { return m_glowMode; }
    const ButtonGlow& Glow() const { return m_glow; }
    // The source of fade steps (kGlowMinStep to kGlowMaxStep); rand() by default.
    void SetFadeStepSource(std::function<int()> source) { m_fadeStep = std::move(source); }
    bool IsPressed() const { return m_pressed; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& dc) override;
    void OnMouseDown(const plat::InputEvent& e) override;
    void OnMouseUp(const plat::InputEvent& e) override;
    void OnMouseMove(const plat::InputEvent& e) override;
    void OnDoubleClick(const plat::InputEvent& e) override;
    void OnCaptureLost() override;
    void OnTimer(int id) override;

private:
    void Apply(const ButtonGlow::Effects& effects);
    void SetPressed(bool pressed);
    void Click(int code);

    plat::Surface m_bitmaps[2];  // bitmap mode: pressed (id), normal (id + 1)
    CSkinImage m_images[3];      // NAME, NAME_, NAMED
    ButtonGlow m_glow;
    bool m_bitmapMode = false;
    int m_disabledLook = -1;  // 1 shown disabled; -1 and 0 both mean not
    bool m_glowMode = false;
    std::string m_style;
    int m_id = 0;
    std::string m_name;
    bool m_tracking = false;  // the left button went down on us and is still held
    bool m_pressed = false;   // ... and the pointer is over us
    std::function<int()> m_fadeStep;
};
