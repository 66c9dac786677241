/*
 * Records what a window's handlers receive as lines of text, so that tests can compare whole
 * sequences. A test makes windows through WndTest, injects input or advances the clock, and runs
 * the desktop; the handlers that Logging overrides then append to one shared log. Injected input
 * is only queued, so the desktop must be pumped before the log is read. Calling Settle after setup
 * keeps first paints out of the entries under test.
 */
#pragma once
// A headless desktop with a manual clock, and a window that logs what reaches it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wnd/desktop.h"
#include "platform/wnd/dialog.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/window.h"

namespace plat::test {

using Log = std::vector<std::string>;

inline std::string Str(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Logs every handler call as "name:what".
template <typename Base>
class Logging : public Base {
public:
    Logging(Log& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}
    Log& m_log;
    std::string m_tag;
    Pixel m_fill = 0;  // painted over the whole client area when non-zero

protected:
    void Note(const std::string& what) { m_log.push_back(m_tag + ":" + what); }
    void OnPaint(Canvas& canvas) override {
        Note("paint");
        // this-> is needed because ClientRect comes from a base that depends on the template
        // argument.
        if (m_fill) canvas.FillRect(this->ClientRect(), m_fill);
    }
    void OnMouseDown(const InputEvent& e) override { Note("down " + Str(e.pos)); }
    void OnMouseUp(const InputEvent& e) override { Note("up " + Str(e.pos)); }
    void OnDoubleClick(const InputEvent& e) override { Note("dbl " + Str(e.pos)); }
    void OnMouseMove(const InputEvent& e) override { Note("move " + Str(e.pos)); }
    void OnKeyDown(const InputEvent& e) override { Note("key " + std::to_string(e.key)); }
    void OnChar(const InputEvent& e) override { Note("char " + std::to_string(int(e.ch))); }
    void OnSetFocus(Window*) override { Note("setfocus"); }
    void OnKillFocus(Window*) override { Note("killfocus"); }
    void OnFocusByTab() override { Note("tabfocus"); }
    void OnCaptureLost() override { Note("capturelost"); }
    void OnTimer(int id) override { Note("timer " + std::to_string(id)); }
    bool OnCommand(const Command& c) override {
        Note("command " + std::to_string(c.id));
        // Commands go on to Base and its answer is returned, whereas OnMessage below ends the
        // matter by returning true.
        return Base::OnCommand(c);
    }
    bool OnMessage(const Message& m) override {
        Note("message " + std::to_string(m.id));
        return true;
    }
    // Base::OnClose is not called, so a close request is recorded and nothing more.
    void OnClose() override { Note("close"); }
};

using LogWindow = Logging<Window>;

class WndTest : public ::testing::Test {
public:
    // Declared before backend and desktop, which are built on it: members are made in this order
    // and destroyed in reverse.
    ManualTimeSource clock{1000};
    HeadlessBackend backend{{320, 240}, clock};
    Desktop desktop{backend, clock};
    Log log;

    // A visible top-level window.
    LogWindow& Top(const std::string& tag, Rect rect = {0, 0, 320, 240}) {
        // The desktop owns the window; the test gets a plain reference and must not delete it.
        auto* w = static_cast<LogWindow*>(desktop.Own(std::make_unique<LogWindow>(log, tag)));
        w->Create(desktop, rect);
        return *w;
    }
    LogWindow& Child(Window& parent, const std::string& tag, Rect rect) {
        auto* w = parent.MakeChild<LogWindow>(log, tag);
        w->Create(parent, rect);
        return *w;
    }
    // The entries of the log that contain part.
    Log Only(const std::string& part) const {
        Log out;
        for (const std::string& s : log) {
            if (s.find(part) != std::string::npos) out.push_back(s);
        }
        return out;
    }
    void Settle() {
        desktop.RunPending();
        log.clear();
    }
    void Click(Point p, MouseButton b = MouseButton::Left) {
        desktop.InjectInput(InputEvent::Mouse(EventType::MouseDown, p, b));
        desktop.InjectInput(InputEvent::Mouse(EventType::MouseUp, p, b));
    }
    void Press(int keyCode, unsigned mods = 0, std::string text = {}) {
        // Without text given, the key gets what ControlText makes of the code and modifiers; the
        // key-up carries none.
        if (text.empty()) text = ControlText(keyCode, mods);
        desktop.InjectInput(InputEvent::Key(EventType::KeyDown, keyCode, mods, text));
        desktop.InjectInput(InputEvent::Key(EventType::KeyUp, keyCode, mods));
    }
};

}  // namespace plat::test
