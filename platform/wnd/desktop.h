#pragma once
// The desktop: every top-level window of the program, composited in z-order
// into one surface that a back-end shows, and the one message queue of the
// UI thread with its loops (main, nested modal, the engine's one-message pump).
//
// Message order: posted messages first, in order; then input; then painting
// (every invalid window, then what changed is shown); then one due timer.
// Paint and timer messages are therefore merged: at most one per timer waits.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/wnd/backend.h"
#include "platform/wnd/compositor.h"
#include "platform/wnd/input.h"
#include "platform/wnd/message.h"
#include "platform/wnd/time_source.h"
#include "platform/wnd/timer_list.h"

namespace plat {

class Window;

enum class PumpResult {
    Idle,            // nothing was waiting
    Dispatched,      // one message was handled
    CloseRequested,  // a close request was taken off the queue and not handled (engine pump only)
    Quit,            // the program is quitting; nothing was taken
};

class Desktop {
public:
    Desktop(Backend& backend, TimeSource& clock);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Backend& GetBackend() { return m_backend; }
    TimeSource& Clock() { return m_clock; }
    Size ScreenSize() const { return {m_screen.Width(), m_screen.Height()}; }
    void SetBackground(Pixel colour);

    // ---- windows ------------------------------------------------------------
    // Bottom to top.
    const std::vector<Window*>& TopLevels() const { return m_topLevels; }
    // Closing the desktop's own window closes this one; destroying it ends the program.
    void SetMainWindow(Window* window);
    Window* MainWindow() const;
    // Takes ownership of a top-level window: it is freed once destroyed.
    Window* Own(std::unique_ptr<Window> window);
    // Destroys the window now and frees it once none of its handlers runs.
    void DeleteLater(std::unique_ptr<Window> window);
    // The window the mouse would reach at a desktop point (hidden, disabled
    // and mouse-transparent windows are passed through), or nullptr.
    Window* WindowAt(Point desktop) const;
    Window* Focus() const { return Find(m_focus); }
    // A handle of the focus that stays safe when that window goes away, and
    // giving it back to the window if it can still take input.
    std::uint64_t SaveFocus() const { return m_focus; }
    void RestoreFocus(std::uint64_t saved);
    Window* Capture() const { return Find(m_capture); }
    // The window of the innermost modal loop, or nullptr.
    Window* ModalWindow() const;

    // ---- loops --------------------------------------------------------------
    // Runs until RequestQuit; returns its code.
    int Run();
    void RequestQuit(int code);
    bool QuitRequested() const { return m_quit; }
    int ExitCode() const { return m_exitCode; }
    // Shows the window and runs a nested loop in which only it (and its
    // children) take input, until EndModal; returns the result, or -1 when the
    // loop ended without one (the window was destroyed, the program quits).
    int RunModal(Window& window);
    // Ends window's modal loop with result (a later call replaces the result).
    void EndModal(Window& window, int result);
    bool IsModal(const Window& window) const;
    // One message at most. With reportClose a close request is handed back
    // instead of handled (the search uses this) and the clock is read coarsely
    // (TimeSource::CoarseNowMs). The operating system is polled at most once a
    // millisecond.
    PumpResult PumpOne(bool reportClose = false);
    // Blocks until there is work (input, a due timer) or the back-end gives up
    // (false: the headless back-end has nothing more to do; the desktop then quits).
    bool WaitForWork();
    // Handles everything pending without waiting; returns how many messages.
    int RunPending();
    bool Stalled() const { return m_stalled; }

    // ---- input --------------------------------------------------------------
    // Queues input as if it came from the operating system (desktop coordinates).
    void InjectInput(InputEvent event);
    void SetDoubleClickTime(unsigned ms) { m_doubleClickMs = ms; }
    Point MousePosition() const { return m_mousePos; }
    void SetCursor(CursorShape shape);
    // Presses in area drag the desktop's own window about, as on a caption, where the main
    // window itself is what the mouse reaches: a window above it, or a child of its own, takes
    // its presses there as anywhere else (empty: no drag area).
    void SetDragArea(const Rect& area);
    const Rect& DragArea() const { return m_dragArea; }
    // Whether a press at a desktop point drags the desktop's window.
    bool IsDragPoint(Point desktop) const;
    CursorShape Cursor() const { return m_cursor; }
    // The sound layer plays beeps when it has set a player; otherwise the back-end gets them.
    void SetBeepPlayer(std::function<void()> player) { m_beepPlayer = std::move(player); }
    void Beep() {
        if (m_beepPlayer) {
            m_beepPlayer();
        } else {
            m_backend.Beep();
        }
    }
    void SetClipboardText(const std::string& utf8) { m_backend.SetClipboardText(utf8); }
    std::string ClipboardText() { return m_backend.ClipboardText(); }

    // ---- services for a socket layer ----------------------------------------
    // Runs on every poll of the operating system by any loop.
    int AddPollHook(std::function<void()> hook);
    // Calls callback(revents) from every poll when fd is ready for events (poll(2) bits).
    int WatchFd(int fd, short events, std::function<void(short revents)> callback);
    void RemovePollHook(int handle);
    // Runs call on the UI thread, in order with posted messages. The one
    // thing any thread may call (the sound thread reports through it).
    void PostFromThread(std::function<void()> call);

    // ---- screen -------------------------------------------------------------
    // The composited desktop as last shown.
    const Surface& Screen() const { return m_screen; }
    // Paints every invalid window, composites what changed and shows it.
    void PaintAndPresent();
    // The desktop at rect as it would look without window and everything above it.
    Surface RenderBelow(const Window& window, const Rect& rect) const;
    // Writes the screen as the back-end shows it to a PNG file.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    // Marks a desktop rectangle to be recomposited and shown.
    void MarkDirty(const Rect& rect) { m_compositor.MarkDirty(rect); }

private:
    friend class Window;
    struct Posted {
        enum class Kind { Command, Message, Close, Call } kind;
        std::uint64_t target;
        Command command;
        Message message;
        std::function<void()> call;
    };
    struct ModalEntry {
        std::uint64_t window;
        bool ended = false;
        int result = -1;
    };
    struct PollHook {
        int handle;
        int fd;  // -1: a plain hook
        short events;
        std::function<void()> hook;
        std::function<void(short)> fdCallback;
    };

    Window* Find(std::uint64_t serial) const;
    std::uint64_t Register(Window& window);
    void Forget(Window& window);
    void FreeLater(std::unique_ptr<Window> window);
    std::unique_ptr<Window> TakeOwned(Window& window);
    void SweepGraveyard();
    // Whether a handler of w or of a window it still owns is on the stack.
    static bool HandlerRunning(const Window& w);

    void Post(Posted message);
    bool DispatchPosted(Posted& message);
    void DispatchInput(InputEvent& event);
    void DispatchMouse(InputEvent& event);
    void DispatchKey(InputEvent& event);
    // Hands an input event to the window's handler, if the window is still there.
    void Deliver(std::uint64_t serial, const InputEvent& event);
    // Runs the pre-translation walk from target up; true when something ate the event.
    bool PreTranslate(Window& target, const InputEvent& event);
    bool AcceptsInput(const Window& window) const;
    void FireTimer(std::uint64_t now);
    void PollSystem(std::uint64_t now);
    void TakeFromThreads();
    int WaitTimeout(std::uint64_t now) const;

    void SetFocusTo(Window* window);
    void SetCaptureTo(Window* window);
    // Called when window stops being able to hold the focus or the capture.
    void LoseInputState(Window& window);

    void PaintTree(Window& window);
    void PaintWindow(Window& window, const Rect& local);
    void Present();
    bool PaintPending() const { return m_paintPending || m_compositor.HasDirty(); }

    Backend& m_backend;
    TimeSource& m_clock;
    Surface m_screen;
    Compositor m_compositor;
    Pixel m_background = 0xFF000000u;

    std::uint64_t m_nextSerial = 1;
    std::unordered_map<std::uint64_t, Window*> m_windows;
    std::vector<Window*> m_topLevels;
    std::vector<std::unique_ptr<Window>> m_ownedTopLevels;
    std::vector<std::unique_ptr<Window>> m_graveyard;
    std::uint64_t m_main = 0;

    std::deque<Posted> m_posted;
    std::deque<InputEvent> m_input;
    std::vector<InputEvent> m_pollBuffer;
    TimerList m_timers;
    bool m_paintPending = false;
    std::uint64_t m_lastPoll = ~std::uint64_t(0);
    std::vector<PollHook> m_pollHooks;
    int m_nextHook = 1;
    std::mutex m_threadMutex;
    std::vector<std::function<void()>> m_fromThreads;
    std::atomic<bool> m_haveFromThreads{false};

    std::vector<ModalEntry> m_modal;
    bool m_quit = false;
    int m_exitCode = 0;
    bool m_stalled = false;

    std::uint64_t m_focus = 0;
    std::uint64_t m_capture = 0;
    Point m_mousePos;
    unsigned m_buttons = 0;
    unsigned m_doubleClickMs = 500;
    Rect m_dragArea;
    std::uint64_t m_lastDownWindow = 0;
    MouseButton m_lastDownButton = MouseButton::None;
    std::uint64_t m_lastDownTime = 0;
    Point m_lastDownPos;
    CursorShape m_cursor = CursorShape::Arrow;
    std::function<void()> m_beepPlayer;
};

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    explicit WaitCursor(Desktop& desktop) : m_desktop(desktop), m_previous(desktop.Cursor()) {
        desktop.SetCursor(CursorShape::Wait);
    }
    ~WaitCursor() { m_desktop.SetCursor(m_previous); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Desktop& m_desktop;
    CursorShape m_previous;
};

}  // namespace plat
