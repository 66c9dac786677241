#pragma once
// A back-end in memory: the screen is a surface, time is a manual clock, and
// whenever a loop would wait it runs the next scripted step instead (or, with
// none left, moves the clock on to the next timer, within a limit).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/wnd/backend.h"
#include "platform/wnd/time_source.h"

namespace plat {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(Size size, ManualTimeSource& clock);

    // Runs when a loop next waits; steps run one per wait, in order.
    void Script(std::function<void()> step) { m_script.push_back(std::move(step)); }
    std::size_t ScriptLeft() const { return m_script.size(); }
    // How much time waits may skip in all, after the script ran out, before
    // they give up (so a loop that nothing ends fails instead of spinning).
    void SetIdleTimeLimit(std::uint64_t ms) { m_idleLimit = ms; }

    // Input that comes through the window system, as a real screen's does: the next poll hands
    // it to the desktop, except a press that the drag test gives to the window system (it
    // moves the window, and its release goes with it).
    void QueueSystemInput(InputEvent event) { m_systemInput.push_back(std::move(event)); }
    // Presses the window system took to move the window.
    int WindowDrags() const { return m_windowDrags; }
    bool IsDragPoint(Point p) const { return m_dragTest && m_dragTest(p); }

    // The rectangles of every Present since the last ClearPresented.
    const std::vector<Rect>& Presented() const { return m_presented; }
    void ClearPresented() { m_presented.clear(); }
    int PresentCount() const { return m_presentCount; }
    const Surface& ScreenSurface() const { return m_screen; }
    CursorShape CurrentCursor() const { return m_cursor; }
    int Beeps() const { return m_beeps; }
    int Polls() const { return m_polls; }

    Size DesktopSize() const override { return m_size; }
    void Present(const Surface& desktop, std::span<const Rect> dirty) override;
    void PollEvents(std::vector<InputEvent>& out) override;
    bool Wait(int timeoutMs) override;
    void Wake() override {}
    bool ReadScreen(Surface& out) override;
    void SetCursor(CursorShape shape) override { m_cursor = shape; }
    void SetDragTest(std::function<bool(Point)> test) override { m_dragTest = std::move(test); }
    void SetClipboardText(const std::string& utf8) override { m_clipboard = utf8; }
    std::string ClipboardText() override { return m_clipboard; }
    void Beep() override { ++m_beeps; }

private:
    Size m_size;
    ManualTimeSource& m_clock;
    Surface m_screen;
    std::deque<std::function<void()>> m_script;
    std::uint64_t m_idleLimit = 10 * 60 * 1000;
    std::uint64_t m_idleUsed = 0;
    std::vector<Rect> m_presented;
    int m_presentCount = 0;
    CursorShape m_cursor = CursorShape::Arrow;
    std::string m_clipboard;
    int m_beeps = 0;
    int m_polls = 0;
    std::function<bool(Point)> m_dragTest;
    std::deque<InputEvent> m_systemInput;
    bool m_dragging = false;
    int m_windowDrags = 0;
};

}  // namespace plat
