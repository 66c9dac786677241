/*
 * Implements the window tree: creation, destruction, geometry, visibility, input requests, timers
 * and command routing. Attach links a window into its parent's child list or the desktop's
 * top-level list, and Destroy unlinks it again. Changes do not paint at once: they widen m_invalid
 * or mark a desktop rectangle dirty, and UpdateNow has the desktop paint and present. Focus,
 * capture, timers and posted items name a window by its serial, not by pointer. Attach, Destroy,
 * SendCommand and SendMessage hold a DispatchGuard while handlers run.
 */
#include "platform/wnd/window.h"

#include <algorithm>

#include "platform/wnd/desktop.h"
#include "platform/wnd/dispatch_guard.h"

namespace plat {

Window::~Window() {
    // A derived class's OnDestroy cannot run from here any more; owners that
    // need it call Destroy() first.
    if (IsLive()) Destroy();
}

bool Window::Create(Desktop& desktop, const Rect& rect, int id, std::string name, bool visible) {
    return Attach(desktop, nullptr, rect, id, std::move(name), visible);
}

bool Window::Create(Window& parent, const Rect& rect, int id, std::string name, bool visible) {
    if (!parent.IsLive()) return false;
    return Attach(*parent.m_desktop, &parent, rect, id, std::move(name), visible);
}

bool Window::Attach(Desktop& desktop, Window* parent, const Rect& rect, int id, std::string name,
                    bool visible) {
    // A live window cannot be attached twice; a destroyed one can, and has its flags reset here.
    if (IsLive()) return false;
    m_desktop = &desktop;
    m_destroyed = false;
    m_destroying = false;
    m_parent = parent;
    m_rect = rect;
    m_id = id;
    m_name = std::move(name);
    m_visible = visible;
    m_invalid = {};
    // The serial and the place in the tree must be set before OnCreate, which may already start
    // timers or create children.
    m_serial = desktop.Register(*this);
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        m_surface = Surface(rect.Width(), rect.Height());
        desktop.m_topLevels.push_back(this);
    }
    {
        DispatchGuard guard(*this);
        OnCreate();
    }
    // OnCreate may have destroyed the window, so liveness is asked again and becomes the result.
    if (IsLive() && m_visible) Invalidate();
    return IsLive();
}

void Window::Destroy() {
    // m_destroying stops a Destroy called from inside OnDestroy from starting over.
    if (!IsLive() || m_destroying) return;
    m_destroying = true;
    {
        // Still a whole window here: its children and state can be read.
        DispatchGuard guard(*this);
        OnDestroy();
    }
    // Marked dead before the children go: each child then finds its parent not live and skips
    // invalidating it, so only the outermost window refreshes its area.
    m_destroyed = true;
    m_destroying = false;
    // A copy, because each child's Destroy erases that child from m_children.
    const std::vector<Window*> children = m_children;
    for (Window* child : children) child->Destroy();
    if (m_visible) {
        if (m_parent && m_parent->IsLive()) {
            m_parent->Invalidate(m_rect);
        } else if (!m_parent) {
            m_desktop->MarkDirty(m_rect);
        }
    }
    m_desktop->Forget(*this);
    // Must stay the last step: it gives away the owner's reference, so no member may be touched
    // after it.
    RemoveFromParent();
}

void Window::RemoveFromParent() {
    std::vector<Window*>& siblings = m_parent ? m_parent->m_children : m_desktop->m_topLevels;
    std::erase(siblings, this);
    // The owner's reference moves to the graveyard, to be freed when no handler of it runs.
    if (auto owned = m_desktop->TakeOwned(*this)) m_desktop->FreeLater(std::move(owned));
}

Window* Window::TopLevel() {
    Window* w = this;
    while (w->m_parent) w = w->m_parent;
    return w;
}

const Window* Window::TopLevel() const {
    const Window* w = this;
    while (w->m_parent) w = w->m_parent;
    return w;
}

Window* Window::FindChild(int id) const {
    for (Window* child : m_children) {
        if (child->m_id == id) return child;
    }
    return nullptr;
}

// A window counts as its own ancestor here; a null ancestor gives false.
bool Window::IsSelfOrDescendantOf(const Window* ancestor) const {
    for (const Window* w = this; w; w = w->m_parent) {
        if (w == ancestor) return true;
    }
    return false;
}

// ---- geometry ----------------------------------------------------------------

void Window::SetRect(const Rect& rect) {
    // Without a live window there is nothing to repaint, so the rectangle is only stored; a later
    // Create replaces it with its own argument.
    if (!IsLive()) {
        m_rect = rect;
        return;
    }
    if (rect == m_rect) return;
    const Rect old = m_rect;
    const bool resized = rect.Width() != old.Width() || rect.Height() != old.Height();
    // The area being left has to be redrawn by whatever lies beneath: the parent for a child, the
    // desktop for a top-level window.
    if (m_visible) {
        if (m_parent) {
            m_parent->Invalidate(old);
        } else {
            m_desktop->MarkDirty(old);
        }
    }
    m_rect = rect;
    // The old pixels go with the old surface, which is why a resize invalidates the whole window
    // below while a plain move does not.
    if (!m_parent && resized) m_surface = Surface(rect.Width(), rect.Height());
    // Damage beyond the new edges is dropped, keeping m_invalid inside the client area.
    m_invalid = m_invalid.Intersect(ClientRect());
    if (m_visible) {
        if (m_parent || resized) {
            Invalidate();
        } else {
            m_desktop->MarkDirty(rect);  // a moved top-level window keeps its pixels
        }
    }
}

// Stops at the window without a parent, whose own position is on the desktop and not part of the
// offset. A button at (5, 6) in a panel at (10, 20) gives (15, 26).
Point Window::OffsetInTopLevel() const {
    Point p;
    for (const Window* w = this; w->m_parent; w = w->m_parent) {
        p.x += w->m_rect.left;
        p.y += w->m_rect.top;
    }
    return p;
}

// Unlike OffsetInTopLevel, this adds the top-level position too: with that window at (100, 50),
// point (1, 2) of the same button becomes (116, 78).
Point Window::ToDesktop(Point local) const {
    Point p = local;
    for (const Window* w = this; w; w = w->m_parent) {
        p.x += w->m_rect.left;
        p.y += w->m_rect.top;
    }
    return p;
}

Point Window::FromDesktop(Point desktop) const {
    const Point origin = ToDesktop({0, 0});
    return {desktop.x - origin.x, desktop.y - origin.y};
}

Rect Window::RectInTopLevel() const {
    const Point p = OffsetInTopLevel();
    return Rect::FromSize(p.x, p.y, m_rect.Width(), m_rect.Height());
}

void Window::BringToTop() {
    if (!IsLive()) return;
    std::vector<Window*>& siblings = m_parent ? m_parent->m_children : m_desktop->m_topLevels;
    // The last sibling is the topmost; if this is already it, no repaint is needed.
    if (!siblings.empty() && siblings.back() == this) return;
    std::erase(siblings, this);
    siblings.push_back(this);
    if (m_visible) Invalidate();
}

// ---- state ---------------------------------------------------------------------

void Window::Show(bool visible) {
    if (!IsLive()) {
        m_visible = visible;
        return;
    }
    if (visible == m_visible) return;
    m_visible = visible;
    if (visible) {
        Invalidate();
        return;
    }
    // A hidden window collects no damage, so what was pending goes too; showing it again asks for
    // the whole client area.
    m_invalid = {};
    if (m_parent) {
        m_parent->Invalidate(m_rect);
    } else {
        m_desktop->MarkDirty(m_rect);
    }
    m_desktop->LoseInputState(*this);
}

bool Window::IsShown() const {
    if (!IsLive()) return false;
    for (const Window* w = this; w; w = w->m_parent) {
        if (!w->m_visible) return false;
    }
    return true;
}

// One disabled ancestor is enough to disable the window. Unlike IsShown, this does not ask whether
// the window is live.
bool Window::IsEnabledInTree() const {
    for (const Window* w = this; w; w = w->m_parent) {
        if (!w->m_enabled) return false;
    }
    return true;
}

void Window::SetShape(std::optional<Region> shape) {
    m_shape = std::move(shape);
    // The whole rectangle is refreshed, since a new shape can uncover pixels as well as cover
    // them.
    if (IsLive() && m_visible) {
        if (m_parent) {
            m_parent->Invalidate(m_rect);
        } else {
            m_desktop->MarkDirty(m_rect);
        }
    }
}

bool Window::ShapeContains(Point local) const {
    // The rectangle is tested first, so a shape that reaches past the edges adds no hits there.
    if (!ClientRect().Contains(local)) return false;
    return !m_shape || m_shape->Contains(local);
}

// ---- painting --------------------------------------------------------------------

void Window::Invalidate(const Rect& local) {
    if (!IsShown()) return;
    const Rect r = local.Intersect(ClientRect());
    if (r.IsEmpty()) return;
    // One rectangle holds all the damage, so two small areas far apart also repaint what lies
    // between them.
    m_invalid = m_invalid.Union(r);
    m_desktop->m_paintPending = true;
}

void Window::UpdateNow() {
    if (!IsShown()) return;
    m_desktop->PaintTree(*this);
    m_desktop->Present();
}

void Window::RedrawNow() {
    Invalidate();
    UpdateNow();
}

Surface& Window::TopSurface() {
    return TopLevel()->m_surface;
}

// ---- input -------------------------------------------------------------------------

void Window::SetFocus() {
    if (IsLive()) m_desktop->SetFocusTo(this);
}

bool Window::HasFocus() const {
    return IsLive() && m_desktop->m_focus == m_serial;
}

void Window::FocusByDialog() {
    if (!IsLive()) return;
    SetFocus();
    // OnFocusByTab runs only if the focus really arrived here.
    if (!HasFocus()) return;
    DispatchGuard guard(*this);
    OnFocusByTab();
}

void Window::SetCapture() {
    if (IsLive()) m_desktop->SetCaptureTo(this);
}

void Window::ReleaseCapture() {
    // Only the holder can release, so a window cannot drop a capture that another has taken since.
    if (HasCapture()) m_desktop->SetCaptureTo(nullptr);
}

bool Window::HasCapture() const {
    return IsLive() && m_desktop->m_capture == m_serial;
}

// ---- timers ------------------------------------------------------------------------

void Window::SetTimer(int id, unsigned periodMs) {
    SetTimer(id, periodMs, nullptr);
}

void Window::SetTimer(int id, unsigned periodMs, std::function<void(int)> callback) {
    if (!IsLive()) return;
    m_desktop->m_timers.Set(m_serial, id, periodMs, m_desktop->m_clock.NowMs(), std::move(callback));
}

void Window::KillTimer(int id) {
    if (IsLive()) m_desktop->m_timers.Kill(m_serial, id);
}

// ---- commands and messages -----------------------------------------------------------

void Window::SetActiveView(Window* view) {
    // A null view or one that is not live clears the active view.
    m_activeView = view && view->IsLive() ? view->m_serial : 0;
}

Window* Window::ActiveView() const {
    return m_desktop ? m_desktop->Find(m_activeView) : nullptr;
}

bool Window::RouteCommand(const Command& command) {
    Window* view = ActiveView();
    // The view tries its own active view, document and fallback before this window is asked. The
    // test against this keeps a window that is its own active view from recursing without end.
    if (view && view != this && view->RouteCommand(command)) return true;
    if (OnCommand(command)) return true;
    if (m_document && m_document->OnCommand(command)) return true;
    return m_fallback && m_fallback->OnCommand(command);
}

bool Window::SendCommand(int id, int code, Window* sender) {
    if (!IsLive()) return false;
    DispatchGuard guard(*this);
    return RouteCommand({id, code, sender});
}

bool Window::SendMessage(const Message& message) {
    if (!IsLive()) return false;
    DispatchGuard guard(*this);
    return OnMessage(message);
}

void Window::PostCommand(int id, int code) {
    if (!IsLive()) return;
    Desktop::Posted p{Desktop::Posted::Kind::Command, m_serial, {id, code, nullptr}, {}, {}};
    m_desktop->Post(p);
}

void Window::PostMessage(const Message& message) {
    if (!IsLive()) return;
    m_desktop->Post({Desktop::Posted::Kind::Message, m_serial, {}, message, {}});
}

void Window::PostClose() {
    if (!IsLive()) return;
    m_desktop->Post({Desktop::Posted::Kind::Close, m_serial, {}, {}, {}});
}

// ---- drawing outside painting -----------------------------------------------------------

WindowCanvas::WindowCanvas(Window& window)
    : m_window(window), m_canvas(window.IsShown() ? window.TopSurface() : m_scratch) {
    // The canvas was bound to m_scratch above, so it needs no origin or clip.
    if (!window.IsShown()) return;
    const Rect inTop = window.RectInTopLevel();
    m_canvas.SetOrigin(inTop.TopLeft());
    Rect clip = window.ClientRect();
    // The parent's client area in this window's coordinates: a child at left 30 in a parent 100
    // wide may draw from x = -30 to 70.
    if (window.m_parentClip && window.Parent())
        clip = window.Parent()->ClientRect().Offset(-window.m_rect.left, -window.m_rect.top);
    // Each ancestor trims the clip further, so drawing cannot spill into parts of the surface
    // outside any of them.
    for (const Window* w = window.Parent(); w; w = w->Parent()) {
        const Rect wInTop = w->RectInTopLevel();
        clip = clip.Intersect(wInTop.Offset(-inTop.left, -inTop.top));
    }
    m_canvas.SetClip(clip);
    const Point origin = window.TopLevel()->GetRect().TopLeft();
    // Fixed at construction: a clip starting at x = 0, in a window 15 into a top-level window at
    // 100, starts at 115 on the desktop.
    m_area = clip.Offset(inTop.left + origin.x, inTop.top + origin.y);
}

WindowCanvas::~WindowCanvas() {
    // The window may have been destroyed or hidden while the canvas existed, but the object itself
    // must outlive the canvas.
    if (m_window.IsLive() && m_window.IsShown()) m_window.GetDesktop()->MarkDirty(m_area);
}

}  // namespace plat
