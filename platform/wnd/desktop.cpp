/*
 * Runs the UI thread's message loops and keeps track of the windows they serve. Run, RunModal and
 * RunPending go through PumpOne, which takes one piece of work, and the first two sleep in
 * WaitForWork when there is none. PollSystem feeds the input queue and calls the poll hooks, while
 * calls from other threads pass through a locked list into the posted queue. Windows are
 * remembered by serial number and looked up with Find when needed, so one that has gone is simply
 * not found.
 */
#include "platform/wnd/desktop.h"

#include <poll.h>

#include <algorithm>

#include "platform/wnd/dispatch_guard.h"
#include "platform/wnd/window.h"

namespace plat {

namespace {
// With sockets to service, a wait never lasts longer than this.
constexpr int kMaxWaitWithHooksMs = 10;
}  // namespace

Desktop::Desktop(Backend& backend, TimeSource& clock) : m_backend(backend), m_clock(clock) {
    const Size size = backend.DesktopSize();
    m_screen = Surface(size.cx, size.cy, m_background);
    m_compositor.SetBounds(m_screen.Bounds());
    // The whole screen starts out dirty, so the first pump has something to paint even before a
    // window exists.
    m_compositor.MarkDirty(m_screen.Bounds());
}

Desktop::~Desktop() {
    // The back-end may outlive this desktop; its drag test reads the windows.
    if (!m_dragArea.IsEmpty()) m_backend.SetDragTest(nullptr);
    // A copy, so that changes to m_topLevels while windows are being destroyed do not upset the
    // loop.
    const std::vector<Window*> tops = m_topLevels;
    for (Window* w : tops) w->Destroy();
    m_graveyard.clear();
    m_ownedTopLevels.clear();
}

void Desktop::SetBackground(Pixel colour) {
    m_background = colour;
    MarkDirty(m_screen.Bounds());
}

// ---- windows ------------------------------------------------------------------------

Window* Desktop::Find(std::uint64_t serial) const {
    if (serial == 0) return nullptr;
    auto it = m_windows.find(serial);
    return it == m_windows.end() ? nullptr : it->second;
}

// Serials count up from 1 and are not handed out again, so a stored serial cannot come to mean a
// newer window; 0 stands for no window.
std::uint64_t Desktop::Register(Window& window) {
    const std::uint64_t serial = m_nextSerial++;
    m_windows.emplace(serial, &window);
    return serial;
}

// The capture and focus checks come before the erase, because both look the window up in
// m_windows. Focus inside the lost subtree moves to the nearest ancestor that is shown, or to
// nothing.
void Desktop::Forget(Window& window) {
    if (Window* c = Capture(); c && c->IsSelfOrDescendantOf(&window)) m_capture = 0;
    if (Window* f = Focus(); f && f->IsSelfOrDescendantOf(&window)) {
        m_focus = 0;
        Window* next = window.Parent();
        while (next && !next->IsShown()) next = next->Parent();
        if (next) SetFocusTo(next);
    }
    m_timers.KillAll(window.m_serial);
    m_windows.erase(window.m_serial);
    if (m_lastDownWindow == window.m_serial) m_lastDownWindow = 0;
    if (m_main != 0 && m_main == window.m_serial) {
        m_main = 0;
        RequestQuit(0);
    }
}

void Desktop::SetMainWindow(Window* window) {
    m_main = window && window->IsLive() ? window->m_serial : 0;
}

Window* Desktop::MainWindow() const {
    return Find(m_main);
}

Window* Desktop::Own(std::unique_ptr<Window> window) {
    Window* raw = window.get();
    if (raw) m_ownedTopLevels.push_back(std::move(window));
    return raw;
}

void Desktop::DeleteLater(std::unique_ptr<Window> window) {
    if (!window) return;
    window->Destroy();
    FreeLater(std::move(window));
}

void Desktop::FreeLater(std::unique_ptr<Window> window) {
    m_graveyard.push_back(std::move(window));
}

std::unique_ptr<Window> Desktop::TakeOwned(Window& window) {
    std::vector<std::unique_ptr<Window>>& owners =
        window.m_parent ? window.m_parent->m_owned : m_ownedTopLevels;
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        if (it->get() == &window) {
            // Ownership is moved out before the erase, which would otherwise free the window along
            // with its slot.
            std::unique_ptr<Window> taken = std::move(*it);
            owners.erase(it);
            return taken;
        }
    }
    return nullptr;
}

// Windows ready to go are first moved to a local list and freed after the walk, so a destructor
// that adds to m_graveyard cannot invalidate the iterator.
void Desktop::SweepGraveyard() {
    std::vector<std::unique_ptr<Window>> freeing;
    for (auto it = m_graveyard.begin(); it != m_graveyard.end();) {
        if (HandlerRunning(**it)) {
            ++it;
        } else {
            freeing.push_back(std::move(*it));
            it = m_graveyard.erase(it);
        }
    }
    freeing.clear();
}

// Takes the topmost visible window whose shape holds the point, then descends through the
// frontmost fitting child at each level. For a window at (100, 100), desktop point (150, 120)
// becomes (50, 20), and a child at (40, 10) sees (10, 10).
Window* Desktop::WindowAt(Point desktop) const {
    for (auto it = m_topLevels.rbegin(); it != m_topLevels.rend(); ++it) {
        Window* w = *it;
        if (!w->m_visible) continue;
        const Point local{desktop.x - w->m_rect.left, desktop.y - w->m_rect.top};
        if (!w->ShapeContains(local)) continue;
        // A disabled top-level window blocks the point instead of letting it through to the window
        // below; a disabled child is skipped, leaving the point to a sibling or the parent.
        if (!w->m_enabled) return nullptr;
        Point p = local;
        for (bool descended = true; descended;) {
            descended = false;
            for (auto c = w->m_children.rbegin(); c != w->m_children.rend(); ++c) {
                Window* child = *c;
                if (!child->m_visible || !child->m_enabled || child->m_mouseTransparent) continue;
                if (!child->m_rect.Contains(p)) continue;
                p = {p.x - child->m_rect.left, p.y - child->m_rect.top};
                w = child;
                descended = true;
                break;
            }
        }
        return w;
    }
    return nullptr;
}

void Desktop::SetDragArea(const Rect& area) {
    m_dragArea = area;
    if (area.IsEmpty()) {
        m_backend.SetDragTest(nullptr);
    } else {
        m_backend.SetDragTest([this](Point p) { return IsDragPoint(p); });
    }
}

bool Desktop::IsDragPoint(Point desktop) const {
    Window* main = MainWindow();
    return main && m_dragArea.Contains(desktop) && WindowAt(desktop) == main;
}

Window* Desktop::ModalWindow() const {
    // Entries whose window is gone are skipped: they stay on the stack until their own RunModal
    // returns.
    for (auto it = m_modal.rbegin(); it != m_modal.rend(); ++it) {
        if (Window* w = Find(it->window)) return w;
    }
    return nullptr;
}

bool Desktop::AcceptsInput(const Window& window) const {
    if (!window.IsShown() || !window.IsEnabledInTree()) return false;
    const Window* modal = ModalWindow();
    return !modal || window.IsSelfOrDescendantOf(modal);
}

// ---- loops -------------------------------------------------------------------------------

int Desktop::Run() {
    while (!m_quit) {
        if (PumpOne() == PumpResult::Idle) WaitForWork();
    }
    return m_exitCode;
}

// The first code stands; later requests are ignored.
void Desktop::RequestQuit(int code) {
    if (m_quit) return;
    m_quit = true;
    m_exitCode = code;
}

int Desktop::RunModal(Window& window) {
    if (!window.IsLive() || IsModal(window)) return -1;
    // The loop holds on to the serial, because the window may be destroyed by a message handled
    // inside it.
    const std::uint64_t serial = window.m_serial;
    const std::uint64_t previousFocus = m_focus;
    // A modal window takes the mouse away from whoever held it.
    SetCaptureTo(nullptr);
    m_modal.push_back({serial});
    if (window.IsTopLevel()) window.BringToTop();
    window.Show(true);
    if (Window* f = Focus(); !f || !f->IsSelfOrDescendantOf(&window)) SetFocusTo(&window);

    // Looked up afresh each time: a nested RunModal pushes onto m_modal, which can move the
    // entries and leave a kept pointer dangling.
    auto entry = [&]() {
        return std::find_if(m_modal.begin(), m_modal.end(),
                            [&](const ModalEntry& e) { return e.window == serial; });
    };
    while (!entry()->ended && Find(serial) && !m_quit) {
        if (PumpOne() == PumpResult::Idle) WaitForWork();
    }
    auto it = entry();
    // A result given before the window was destroyed or the program quit still counts; without one
    // the answer is -1.
    const int result = it->ended ? it->result : -1;
    m_modal.erase(it);
    // This has to follow the erase: while the entry is listed, AcceptsInput refuses windows
    // outside the modal one.
    RestoreFocus(previousFocus);
    SweepGraveyard();
    return result;
}

void Desktop::RestoreFocus(std::uint64_t saved) {
    if (Window* f = Find(saved); f && AcceptsInput(*f)) SetFocusTo(f);
}

// Just marks the entry. The loop notices once the running handler returns, and an outer loop ended
// from within a nested one waits for the nested one to finish.
void Desktop::EndModal(Window& window, int result) {
    for (ModalEntry& e : m_modal) {
        if (e.window == window.m_serial) {
            e.ended = true;
            e.result = result;
        }
    }
}

bool Desktop::IsModal(const Window& window) const {
    return window.IsLive() && std::any_of(m_modal.begin(), m_modal.end(),
                                          [&](const ModalEntry& e) { return e.window == window.m_serial; });
}

PumpResult Desktop::PumpOne(bool reportClose) {
    if (m_quit) return PumpResult::Quit;
    // The search pumps between every two moves it searches, where the exact clock's read would be
    // most of what an idle pass costs: it polls the system and sees timers come due on the coarse
    // clock, so input waits at most one of its ticks (a few ms) longer.
    const std::uint64_t now = reportClose ? m_clock.CoarseNowMs() : m_clock.NowMs();
    // Passes within the same clock reading skip the poll. m_lastPoll starts at the largest value,
    // so the first pass polls.
    if (now != m_lastPoll) PollSystem(now);
    if (m_haveFromThreads.load(std::memory_order_acquire)) TakeFromThreads();
    PumpResult result = PumpResult::Dispatched;
    if (!m_posted.empty()) {
        Posted message = std::move(m_posted.front());
        m_posted.pop_front();
        // The request is already off the queue here, so the caller must act on it or it is lost.
        // Close requests for other windows are handled as usual.
        if (reportClose && message.kind == Posted::Kind::Close && message.target == m_main) {
            return PumpResult::CloseRequested;
        }
        DispatchPosted(message);
    } else if (!m_input.empty()) {
        InputEvent event = std::move(m_input.front());
        m_input.pop_front();
        DispatchInput(event);
    } else if (PaintPending()) {
        PaintAndPresent();
    } else if (now >= m_timers.NextDue()) {
        FireTimer(m_clock.NowMs());
    } else {
        return PumpResult::Idle;
    }
    if (!m_graveyard.empty()) SweepGraveyard();
    return result;
}

bool Desktop::WaitForWork() {
    if (m_quit) return false;
    std::uint64_t now = m_clock.NowMs();
    PollSystem(now);
    if (m_haveFromThreads.load(std::memory_order_acquire)) return true;
    // These are the sources PumpOne draws from; sleeping with one of them filled would delay work
    // that is already waiting.
    if (!m_posted.empty() || !m_input.empty() || PaintPending() || now >= m_timers.NextDue()) return true;
    // The back-end can deliver nothing more, so the loops are ended with code -1 rather than
    // spinning.
    if (!m_backend.Wait(WaitTimeout(now))) {
        m_stalled = true;
        RequestQuit(-1);
        return false;
    }
    PollSystem(m_clock.NowMs());
    return true;
}

int Desktop::RunPending() {
    // A bound, so that a timer due on every pass cannot hold the caller for ever.
    constexpr int kLimit = 100000;
    int count = 0;
    while (count < kLimit && PumpOne() == PumpResult::Dispatched) ++count;
    return count;
}

// Gives -1 for no limit. A timer due in 250 ms gives 250, or 10 if a poll hook is registered; an
// overdue one gives 0. The cap at 2^30 keeps the conversion to int in range.
int Desktop::WaitTimeout(std::uint64_t now) const {
    int timeout = -1;
    if (!m_timers.Empty()) {
        const std::uint64_t due = m_timers.NextDue();
        timeout = due <= now ? 0 : int(std::min<std::uint64_t>(due - now, 1u << 30));
    }
    if (!m_pollHooks.empty() && (timeout < 0 || timeout > kMaxWaitWithHooksMs)) timeout = kMaxWaitWithHooksMs;
    return timeout;
}

void Desktop::PollSystem(std::uint64_t now) {
    m_lastPoll = now;
    m_pollBuffer.clear();
    m_backend.PollEvents(m_pollBuffer);
    // The events reach m_input before any hook runs, so a hook that pumps messages itself can
    // reuse m_pollBuffer.
    for (InputEvent& e : m_pollBuffer) m_input.push_back(std::move(e));
    if (m_pollHooks.empty()) return;

    // Hooks may add or remove hooks; walk a copy of the handles.
    std::vector<int> handles;
    std::vector<pollfd> fds;
    for (const PollHook& h : m_pollHooks) {
        handles.push_back(h.handle);
        if (h.fd >= 0) fds.push_back({h.fd, h.events, 0});
    }
    // A zero timeout keeps this from blocking. If nothing is ready or the call fails, the list is
    // emptied and the descriptor hooks are passed over this time.
    if (!fds.empty() && ::poll(fds.data(), fds.size(), 0) <= 0) fds.clear();
    for (int handle : handles) {
        auto it = std::find_if(m_pollHooks.begin(), m_pollHooks.end(),
                               [&](const PollHook& h) { return h.handle == handle; });
        if (it == m_pollHooks.end()) continue;
        if (it->fd < 0) {
            // Called through a copy, since the hook may remove itself and so destroy the stored
            // function while it runs.
            auto hook = it->hook;
            hook();
            continue;
        }
        const int fd = it->fd;
        auto ready = std::find_if(fds.begin(), fds.end(),
                                  [&](const pollfd& p) { return p.fd == fd && p.revents != 0; });
        if (ready == fds.end()) continue;
        const short revents = ready->revents;
        ready->revents = 0;
        auto callback = it->fdCallback;
        callback(revents);
    }
}

// ---- queue --------------------------------------------------------------------------------

void Desktop::Post(Posted message) {
    m_posted.push_back(std::move(message));
}

void Desktop::PostFromThread(std::function<void()> call) {
    {
        std::lock_guard lock(m_threadMutex);
        m_fromThreads.push_back(std::move(call));
        // Set under the lock together with the push, and the wake comes afterwards, so a UI thread
        // roused by it finds the call.
        m_haveFromThreads.store(true, std::memory_order_release);
    }
    m_backend.Wake();
}

void Desktop::TakeFromThreads() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(m_threadMutex);
        calls.swap(m_fromThreads);
        // Cleared under the same lock as the swap; otherwise a call added between the two could
        // sit in the list with its flag down.
        m_haveFromThreads.store(false, std::memory_order_relaxed);
    }
    for (auto& call : calls) m_posted.push_back({Posted::Kind::Call, 0, {}, {}, std::move(call)});
}

bool Desktop::DispatchPosted(Posted& message) {
    // Calls carry target 0, which Find does not resolve, so they must be handled before the
    // lookup. Other messages are dropped when their window has gone.
    if (message.kind == Posted::Kind::Call) {
        message.call();
        return true;
    }
    Window* w = Find(message.target);
    if (!w) return false;
    switch (message.kind) {
        case Posted::Kind::Command:
            return w->SendCommand(message.command.id, message.command.code);
        case Posted::Kind::Message:
            return w->SendMessage(message.message);
        case Posted::Kind::Close: {
            DispatchGuard guard(*w);
            w->OnClose();
            return true;
        }
        case Posted::Kind::Call:
            break;
    }
    return false;
}

void Desktop::FireTimer(std::uint64_t now) {
    // The timer is held by value, so its callback stays alive even if it kills that timer or
    // destroys the window.
    std::optional<Timer> timer = m_timers.TakeDue(now);
    if (!timer) return;
    Window* w = Find(timer->window);
    if (!w) {
        m_timers.KillAll(timer->window);
        return;
    }
    DispatchGuard guard(*w);
    if (timer->callback) {
        timer->callback(timer->id);
    } else {
        w->OnTimer(timer->id);
    }
}

int Desktop::AddPollHook(std::function<void()> hook) {
    const int handle = m_nextHook++;
    m_pollHooks.push_back({handle, -1, 0, std::move(hook), nullptr});
    return handle;
}

int Desktop::WatchFd(int fd, short events, std::function<void(short)> callback) {
    const int handle = m_nextHook++;
    m_pollHooks.push_back({handle, fd, events, nullptr, std::move(callback)});
    return handle;
}

void Desktop::RemovePollHook(int handle) {
    std::erase_if(m_pollHooks, [&](const PollHook& h) { return h.handle == handle; });
}

// Owned children are searched too, because freeing a window frees them with it: one busy child
// holds back the whole tree.
bool Desktop::HandlerRunning(const Window& w) {
    if (w.m_dispatching > 0) return true;
    for (const auto& child : w.m_owned) {
        if (HandlerRunning(*child)) return true;
    }
    return false;
}

}  // namespace plat
