/*
 * Gives each test its own desktop, clock and resource module, with helpers that turn points, keys
 * and strings into injected input. The helpers do not process that input: a test pumps it, through
 * RunPending or a modal loop, before checking the result. A derived SetUp calls this one first and
 * then adds its resources.
 */
#pragma once
// A headless desktop with a main window, a resource module of test scripts and
// flat-colour images, and the notices the toolkit gives, for the window tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/window.h"
#include "skinui/skin_dialog.h"
#include "tests/skinui/dialogs/test_module.h"

namespace skintest {

// One list shared by every file that includes this header; it outlives the single test, so SetUp
// clears it.
inline std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}
inline void RecordNotice(const std::string& text) { Notices().push_back(text); }

// JPEG storage shifts colours slightly, so tests compare one channel within 3 or 4. These colours
// lie further apart than that.
constexpr testmod::Colour kFaceColour{40, 60, 90};
constexpr testmod::Colour kLit{250, 200, 40};
constexpr testmod::Colour kNormal{30, 120, 30};
constexpr testmod::Colour kDisabled{128, 128, 128};

class DialogTest : public ::testing::Test {
protected:
    // Declared first because the backend and the desktop are both constructed from it.
    plat::ManualTimeSource clock{1000};
    plat::HeadlessBackend backend{{800, 600}, clock};
    plat::Desktop desktop{backend, clock};
    plat::Window* main = nullptr;
    plat::ResourceModule module;

    void SetUp() override {
        Notices().clear();
        CSkinDialog::SetNotice(RecordNotice);
        CSkinImage::SetMissingResourceNotice(RecordNotice);
        main = desktop.Own(std::make_unique<plat::Window>());
        main->Create(desktop, {0, 0, 800, 600});
        desktop.SetMainWindow(main);
        backend.SetIdleTimeLimit(2000);
        testmod::AddJpeg(module, "FACE", 200, 120, kFaceColour);
        desktop.RunPending();
    }
    void TearDown() override {
        // The notice functions are static and would stay set after this test.
        CSkinDialog::SetNotice(nullptr);
        CSkinImage::SetMissingResourceNotice(nullptr);
    }

    void Button(const std::string& name, bool withDisabled = false, int w = 20, int h = 12) {
        testmod::AddButtonImages(module, name, w, h, kLit, kNormal, withDisabled ? &kDisabled : nullptr);
    }
    void Script(const std::string& name, const std::string& text) { testmod::AddScript(module, name, text); }

    // The middle of the client area, converted to desktop coordinates as injected mouse events
    // need.
    plat::Point Centre(const plat::Window& w) const {
        return w.ToDesktop({w.ClientRect().Width() / 2, w.ClientRect().Height() / 2});
    }
    void Click(plat::Point p) {
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseMove, p, plat::MouseButton::None));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseDown, p));
        desktop.InjectInput(plat::InputEvent::Mouse(plat::EventType::MouseUp, p));
        // Far enough apart that two clicks never make a double-click.
        clock.Advance(1000);
    }
    void Click(const plat::Window& w) { Click(Centre(w)); }
    // The control text for the key goes with the key-down event alone.
    void Press(int key, unsigned mods = 0) {
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyDown, key, mods, plat::ControlText(key, mods)));
        desktop.InjectInput(plat::InputEvent::Key(plat::EventType::KeyUp, key, mods));
    }
    // Sends one character event per code point, with no key events around it.
    void Type(const std::u32string& text) {
        for (char32_t ch : text) desktop.InjectInput(plat::InputEvent::Character(ch));
    }
    plat::Pixel ScreenAt(plat::Point p) const { return backend.ScreenSurface().At(p.x, p.y); }
};

}  // namespace skintest
