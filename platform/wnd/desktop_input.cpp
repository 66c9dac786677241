// The desktop's input routing: mouse to the window under it (or the capture),
// keys to the focus, each through the pre-translation walk first.
#include <cstdlib>

#include "platform/gfx/font.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/dispatch_guard.h"
#include "platform/wnd/window.h"

namespace plat {

namespace {

// How far the pointer may move between the presses of a double click.
constexpr int kDoubleClickSlop = 4;

// Buttons other than these three map to 0, so pressing or releasing them leaves the mask of held
// buttons as it was.
unsigned ButtonBit(MouseButton b) {
    switch (b) {
        case MouseButton::Left:
            return kButtonLeft;
        case MouseButton::Right:
            return kButtonRight;
        case MouseButton::Middle:
            return kButtonMiddle;
        default:
            return 0;
    }
}

}  // namespace

void Desktop::InjectInput(InputEvent event) {
    m_input.push_back(std::move(event));
}

void Desktop::SetCursor(CursorShape shape) {
    m_cursor = shape;
    m_backend.SetCursor(shape);
}

// Window-system events are settled in the switch and return there. Whatever is left goes to
// DispatchMouse if IsMouse says so and to DispatchKey otherwise.
void Desktop::DispatchInput(InputEvent& event) {
    switch (event.type) {
        case EventType::CloseRequest:
            if (Window* main = MainWindow()) {
                main->PostClose();
            } else {
                RequestQuit(0);
            }
            return;
        case EventType::TerminateRequest:
            if (Window* main = MainWindow()) {
                main->OnTerminate();
            } else {
                RequestQuit(0);
            }
            return;
        case EventType::Exposed:
        case EventType::FocusLost: {
            const bool active = event.type == EventType::Exposed;
            if (active) {
                MarkDirty(m_screen.Bounds());
            } else {
                // Leaving the application ends a drag: the window holding the capture gets
                // OnCaptureLost before the top-level windows hear OnActivateApp(false).
                SetCaptureTo(nullptr);
            }
            // A handler may create or destroy windows, so the loop walks a copy of the serials and
            // looks each one up again; a window destroyed by an earlier handler is skipped.
            std::vector<std::uint64_t> tops;
            for (Window* w : m_topLevels) tops.push_back(w->m_serial);
            for (std::uint64_t serial : tops) {
                if (Window* w = Find(serial)) {
                    DispatchGuard guard(*w);
                    w->OnActivateApp(active);
                }
            }
            return;
        }
        default:
            break;
    }
    if (event.IsMouse()) {
        DispatchMouse(event);
    } else {
        DispatchKey(event);
    }
}

void Desktop::DispatchMouse(InputEvent& event) {
    m_mousePos = event.pos;
    // The mask is updated before a target is sought, so it stays right even when the event reaches
    // no window.
    if (event.type == EventType::MouseDown) m_buttons |= ButtonBit(event.button);
    if (event.type == EventType::MouseUp) m_buttons &= ~ButtonBit(event.button);
    event.buttons = m_buttons;

    // The capture takes the event wherever the pointer is, without the AcceptsInput check that a
    // window found by position has to pass.
    Window* target = Capture();
    if (!target) {
        target = WindowAt(event.pos);
        if (!target || !AcceptsInput(*target)) return;
    }
    if (event.type == EventType::MouseDown) {
        const std::uint64_t now = m_clock.NowMs();
        // The second press must hit the same window with the same button, in time, and at most 4
        // away on each axis: after a press at (100, 50), one at (104, 46) still pairs and one at
        // (105, 50) does not.
        const bool twice = target->m_wantsDoubleClicks && m_lastDownWindow == target->m_serial &&
                           m_lastDownButton == event.button && now - m_lastDownTime <= m_doubleClickMs &&
                           std::abs(event.pos.x - m_lastDownPos.x) <= kDoubleClickSlop &&
                           std::abs(event.pos.y - m_lastDownPos.y) <= kDoubleClickSlop;
        if (twice) {
            event.type = EventType::MouseDoubleClick;
            m_lastDownWindow = 0;  // a third press starts again
        } else {
            m_lastDownWindow = target->m_serial;
            m_lastDownButton = event.button;
            m_lastDownTime = now;
            m_lastDownPos = event.pos;
        }
    }
    // From here on the target is known by its serial, because the focus handlers and the
    // pre-translation walk may destroy it.
    const std::uint64_t serial = target->m_serial;
    if (event.type == EventType::MouseDown || event.type == EventType::MouseDoubleClick) {
        if (target->m_refusesActivation) return;
        // A press in another top-level window activates it: the focus goes back
        // to where it was in that window, before the press is delivered.
        Window* top = target->TopLevel();
        if (Window* f = Focus(); !f || f->TopLevel() != top) {
            Window* last = Find(top->m_lastFocus);
            // The remembered window is used only if it still exists, still belongs to this
            // top-level window and accepts input; otherwise the top-level window itself takes the
            // focus.
            SetFocusTo(last && last->IsSelfOrDescendantOf(top) && AcceptsInput(*last) ? last : top);
            target = Find(serial);
            if (!target) return;
        }
    }
    // The position is made relative to the target in a copy, so the caller's event keeps its
    // desktop coordinates.
    InputEvent local = event;
    local.pos = target->FromDesktop(event.pos);
    if (PreTranslate(*target, local)) return;
    Deliver(serial, local);
}

void Desktop::DispatchKey(InputEvent& event) {
    Window* target = Focus();
    // While a modal window is up, a focus outside it gets no keys; the modal window receives them
    // instead. The main window is the fallback only when there is neither a focus nor a modal
    // window.
    if (Window* modal = ModalWindow(); modal && (!target || !target->IsSelfOrDescendantOf(modal)))
        target = modal;
    if (!target) target = MainWindow();
    // This comes before the pre-translation walk, so a hidden or disabled target keeps its
    // parents' accelerators from firing too.
    if (!target || !target->IsShown() || !target->IsEnabledInTree()) return;
    const std::uint64_t serial = target->m_serial;
    if (PreTranslate(*target, event)) return;
    // The characters a key types follow it, unless something above ate the key.
    if (event.type == EventType::KeyDown && !event.text.empty()) {
        std::vector<InputEvent> chars;
        for (std::size_t pos = 0; pos < event.text.size();)
            chars.push_back(InputEvent::Character(NextCodePoint(event.text, pos), event.mods));
        // Pushing to the front in reverse keeps the typing order and puts the characters ahead of
        // input already waiting: for "ab", b goes in first and then a, so a is read first.
        for (auto it = chars.rbegin(); it != chars.rend(); ++it) m_input.push_front(std::move(*it));
    }
    Deliver(serial, event);
}

// The target is looked up again because pre-translation may have destroyed it. The guard defers
// freeing it if its own handler destroys it.
void Desktop::Deliver(std::uint64_t serial, const InputEvent& event) {
    Window* target = Find(serial);
    if (!target) return;
    DispatchGuard guard(*target);
    switch (event.type) {
        case EventType::MouseDown:
            target->OnMouseDown(event);
            break;
        case EventType::MouseUp:
            target->OnMouseUp(event);
            break;
        case EventType::MouseDoubleClick:
            target->OnDoubleClick(event);
            break;
        case EventType::MouseMove:
            target->OnMouseMove(event);
            break;
        case EventType::MouseWheel:
            target->OnMouseWheel(event);
            break;
        case EventType::KeyDown:
            target->OnKeyDown(event);
            break;
        case EventType::KeyUp:
            target->OnKeyUp(event);
            break;
        case EventType::Char:
            target->OnChar(event);
            break;
        default:
            break;
    }
}

// Offers the event to the target and then to each parent in turn, at each window first to its own
// PreTranslate and then to its accelerators. The first taker ends the walk, and true tells the
// caller not to deliver the event.
bool Desktop::PreTranslate(Window& target, const InputEvent& event) {
    std::vector<std::uint64_t> chain;
    for (Window* w = &target; w; w = w->m_parent) chain.push_back(w->m_serial);
    for (std::uint64_t serial : chain) {
        Window* w = Find(serial);
        if (!w) return true;  // the target's window tree went away under the event
        {
            DispatchGuard guard(*w);
            if (w->PreTranslate(event)) return true;
        }
        // The window's own PreTranslate may have destroyed it, so it is looked up once more before
        // its accelerators are read.
        if (!Find(serial) || w->m_accelerators.empty()) continue;
        // A result of 0 means no match, so an accelerator cannot send command 0.
        if (const int command = MatchAccelerator(w->m_accelerators, event)) {
            w->SendCommand(command);
            return true;
        }
    }
    return false;
}

void Desktop::SetFocusTo(Window* window) {
    if (window && !window->IsLive()) return;
    const std::uint64_t serial = window ? window->m_serial : 0;
    if (serial == m_focus) return;
    Window* previous = Focus();
    // The new focus is recorded before either handler runs, so code called from OnKillFocus
    // already sees it and may move the focus on again.
    m_focus = serial;
    if (window) window->TopLevel()->m_lastFocus = serial;
    if (previous) {
        DispatchGuard guard(*previous);
        previous->OnKillFocus(window);
    }
    // If OnKillFocus moved the focus elsewhere or destroyed this window, OnSetFocus would announce
    // a focus it no longer has.
    if (window && m_focus == serial && Find(serial)) {
        DispatchGuard guard(*window);
        window->OnSetFocus(previous && previous->IsLive() ? previous : nullptr);
    }
}

// Only the window that loses the capture is told. Asking again for a capture already held changes
// nothing and sends no OnCaptureLost.
void Desktop::SetCaptureTo(Window* window) {
    if (window && !window->IsLive()) return;
    const std::uint64_t serial = window ? window->m_serial : 0;
    if (serial == m_capture) return;
    Window* previous = Capture();
    m_capture = serial;
    if (previous) {
        DispatchGuard guard(*previous);
        previous->OnCaptureLost();
    }
}

// Takes the capture and the focus away from the window and everything inside it. The focus climbs
// to the nearest shown parent, or to no window when there is none.
void Desktop::LoseInputState(Window& window) {
    if (Window* c = Capture(); c && c->IsSelfOrDescendantOf(&window)) SetCaptureTo(nullptr);
    if (Window* f = Focus(); f && f->IsSelfOrDescendantOf(&window)) {
        Window* next = window.Parent();
        while (next && !next->IsShown()) next = next->Parent();
        SetFocusTo(next);
    }
}

}  // namespace plat
