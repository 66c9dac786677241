#pragma once
// A window: a rectangle in its parent (or on the desktop, for a top-level
// window) that paints itself through a Canvas and receives input, timers,
// commands and messages through virtual handlers. Children paint into their
// top-level window's surface after their parent, so a child that erases
// nothing shows what lies beneath it.
//
// Lifetime: a window object belongs to whoever made it. MakeChild gives the
// parent ownership; Destroy() then frees the child once none of its handlers
// is running, so a control may be destroyed from inside its own handler.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"
#include "platform/wnd/accelerator.h"
#include "platform/wnd/input.h"
#include "platform/wnd/message.h"

namespace plat {

class Desktop;
class DispatchGuard;

// Something commands can be routed to: a window, a document, the application.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when the command was handled; routing stops at the first that handles it.
    virtual bool OnCommand(const Command&) { return false; }
};

class Window : public CommandTarget {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- life ---------------------------------------------------------------
    // A top-level window on the desktop (rect in desktop coordinates), on top of the others.
    bool Create(Desktop& desktop, const Rect& rect, int id = 0, std::string name = {}, bool visible = true);
    // A child window (rect in the parent's coordinates), above its earlier siblings.
    bool Create(Window& parent, const Rect& rect, int id = 0, std::string name = {}, bool visible = true);
    // Makes a window object owned by this one; Create it with this window as parent.
    template <typename T, typename... Args>
    T* MakeChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        m_owned.push_back(std::move(child));
        return raw;
    }
    // Destroys the window and its children: OnDestroy runs, then no more
    // input, timers or messages reach it. Safe inside its own handlers.
    void Destroy();
    // Created and not destroyed.
    bool IsLive() const { return m_desktop != nullptr && !m_destroyed; }

    Desktop* GetDesktop() const { return m_desktop; }
    Window* Parent() const { return m_parent; }
    Window* TopLevel();
    const Window* TopLevel() const;
    bool IsTopLevel() const { return m_parent == nullptr; }
    // Children bottom to top.
    const std::vector<Window*>& Children() const { return m_children; }
    // The first child with that id (ids need not be unique), or nullptr.
    Window* FindChild(int id) const;
    bool IsSelfOrDescendantOf(const Window* ancestor) const;

    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    virtual std::string Text() const { return m_text; }
    virtual void SetText(std::string text) { m_text = std::move(text); }

    // ---- geometry -----------------------------------------------------------
    // In the parent's coordinates (the desktop's for a top-level window).
    Rect GetRect() const { return m_rect; }
    Rect ClientRect() const { return {0, 0, m_rect.Width(), m_rect.Height()}; }
    void SetRect(const Rect& rect);
    void Move(Point topLeft) {
        SetRect(Rect::FromSize(topLeft.x, topLeft.y, m_rect.Width(), m_rect.Height()));
    }
    Point ToDesktop(Point local) const;
    Point FromDesktop(Point desktop) const;
    // This window's client area in its top-level window's coordinates.
    Rect RectInTopLevel() const;
    // Makes it the topmost of its siblings (or of the top-level windows).
    void BringToTop();

    // ---- state --------------------------------------------------------------
    void Show(bool visible);
    bool IsVisible() const { return m_visible; }
    // Visible along with every ancestor.
    bool IsShown() const;
    void Enable(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    bool IsEnabledInTree() const;
    // Tab moves the focus between tab-stop windows of a dialog.
    void SetTabStop(bool on) { m_tabStop = on; }
    bool IsTabStop() const { return m_tabStop; }
    // A second press soon after the first arrives as OnDoubleClick instead of OnMouseDown.
    void SetWantsDoubleClicks(bool on) { m_wantsDoubleClicks = on; }
    bool WantsDoubleClicks() const { return m_wantsDoubleClicks; }
    // The mouse passes through to the window beneath (labels, decorations).
    void SetMouseTransparent(bool on) { m_mouseTransparent = on; }
    bool IsMouseTransparent() const { return m_mouseTransparent; }
    // A press here neither activates the window's top-level window nor reaches the window (the
    // focus stays where it is, say with the board); releases and moves still arrive.
    void SetRefusesActivation(bool on) { m_refusesActivation = on; }
    bool RefusesActivation() const { return m_refusesActivation; }
    // Paints with its parent's clip instead of its own, so it may draw past its edges.
    void SetPaintsInParentClip(bool on) { m_parentClip = on; }

    // Top-level windows: the pixels (in window coordinates) that are shown and
    // hit by the mouse; nullopt for the whole rectangle.
    void SetShape(std::optional<Region> shape);
    const std::optional<Region>& Shape() const { return m_shape; }
    bool ShapeContains(Point local) const;

    // ---- painting -----------------------------------------------------------
    void Invalidate() { Invalidate(ClientRect()); }
    void Invalidate(const Rect& local);
    void Validate() { m_invalid = {}; }
    Rect InvalidRect() const { return m_invalid; }
    // Paints what is invalid in this window and its children now, and shows it.
    void UpdateNow();
    // Invalidate + UpdateNow: the window is erased and painted before this returns.
    void RedrawNow();
    // Top-level windows: the surface the window and its children paint into.
    Surface& TopSurface();

    // ---- input --------------------------------------------------------------
    void SetFocus();
    bool HasFocus() const;
    // Focus set by the dialog manager (Tab, or the first tab stop of a new dialog).
    void FocusByDialog();
    // Every mouse event goes to this window until released or taken away.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;
    void SetAccelerators(std::vector<Accelerator> table) { m_accelerators = std::move(table); }
    const std::vector<Accelerator>& Accelerators() const { return m_accelerators; }

    // ---- timers (per window and id; setting one again restarts it) ----------
    void SetTimer(int id, unsigned periodMs);
    // The callback runs instead of OnTimer.
    void SetTimer(int id, unsigned periodMs, std::function<void(int id)> callback);
    void KillTimer(int id);

    // ---- commands and messages ----------------------------------------------
    // A view: commands it does not handle go on to its document.
    void SetDocument(CommandTarget* document) { m_document = document; }
    CommandTarget* Document() const { return m_document; }
    // A frame: commands go first to its active view (and that view's document).
    void SetActiveView(Window* view);
    Window* ActiveView() const;
    // Where commands go last (the application).
    void SetCommandFallback(CommandTarget* target) { m_fallback = target; }
    // Active view (then its document), this window, its document, the fallback.
    virtual bool RouteCommand(const Command& command);

    // Synchronous: routes the command now. False when nothing handled it or the window is gone.
    bool SendCommand(int id, int code = 0, Window* sender = nullptr);
    bool SendMessage(const Message& message);
    // Queued; dropped when the window is destroyed first.
    void PostCommand(int id, int code = 0);
    void PostMessage(const Message& message);
    void PostClose();

    // ---- handlers -----------------------------------------------------------
protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    // Erases the background; return true when it did.
    virtual bool OnEraseBackground(Canvas&) { return false; }
    virtual void OnPaint(Canvas&) {}
    // Mouse positions are in this window's coordinates (outside it while captured).
    virtual void OnMouseDown(const InputEvent&) {}
    virtual void OnMouseUp(const InputEvent&) {}
    virtual void OnDoubleClick(const InputEvent&) {}
    virtual void OnMouseMove(const InputEvent&) {}
    virtual void OnMouseWheel(const InputEvent&) {}
    virtual void OnKeyDown(const InputEvent&) {}
    virtual void OnKeyUp(const InputEvent&) {}
    virtual void OnChar(const InputEvent&) {}
    // Sees every input event aimed at this window or a descendant before it is
    // delivered, innermost window first; true eats it.
    virtual bool PreTranslate(const InputEvent&) { return false; }
    virtual void OnSetFocus(Window* /*previous*/) {}
    virtual void OnKillFocus(Window* /*next*/) {}
    virtual void OnFocusByTab() {}
    virtual void OnCaptureLost() {}
    virtual void OnTimer(int /*id*/) {}
    virtual bool OnMessage(const Message&) { return false; }
    // A close request (the desktop window's close box, PostClose). Destroys by default.
    virtual void OnClose() { Destroy(); }
    // The program is asked to end without asking the user (a signal, the session ending). The
    // main window gets it; by default it is a close request.
    virtual void OnTerminate() { PostClose(); }
    // The desktop's own window was activated (true) or lost the focus (false).
    virtual void OnActivateApp(bool /*active*/) {}

private:
    friend class Desktop;
    friend class DispatchGuard;
    friend class WindowCanvas;

    bool Attach(Desktop& desktop, Window* parent, const Rect& rect, int id, std::string name, bool visible);
    Point OffsetInTopLevel() const;
    void RemoveFromParent();

    Desktop* m_desktop = nullptr;
    Window* m_parent = nullptr;
    std::uint64_t m_serial = 0;
    bool m_destroyed = false;
    bool m_destroying = false;  // OnDestroy is running
    int m_dispatching = 0;      // handlers of this window on the stack

    std::vector<Window*> m_children;
    std::vector<std::unique_ptr<Window>> m_owned;

    int m_id = 0;
    std::string m_name;
    std::string m_text;
    Rect m_rect;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_tabStop = false;
    bool m_wantsDoubleClicks = false;
    bool m_mouseTransparent = false;
    bool m_refusesActivation = false;
    bool m_parentClip = false;
    std::optional<Region> m_shape;
    Surface m_surface;  // top-level windows only
    Rect m_invalid;

    std::vector<Accelerator> m_accelerators;
    CommandTarget* m_document = nullptr;
    CommandTarget* m_fallback = nullptr;
    std::uint64_t m_activeView = 0;  // serial, so a destroyed view is never reached
    std::uint64_t m_lastFocus = 0;   // top-level windows: where the focus goes back to when clicked
};

// Draws into a window outside painting; what it touched is shown afterwards.
class WindowCanvas {
public:
    explicit WindowCanvas(Window& window);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;
    Canvas& Get() { return m_canvas; }

private:
    Window& m_window;
    Surface m_scratch;  // drawn into when the window is not shown, so callers need no check
    Canvas m_canvas;
    Rect m_area;  // desktop coordinates
};

}  // namespace plat
