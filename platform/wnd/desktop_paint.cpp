// The desktop's painting: invalid windows paint into their top-level surface,
// then the compositor shows what changed.
#include "platform/gfx/png_io.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/dispatch_guard.h"
#include "platform/wnd/window.h"

namespace plat {

void Desktop::PaintAndPresent() {
    // Cleared before painting rather than after, so that a request raised by a paint handler is
    // not wiped out.
    m_paintPending = false;
    std::vector<std::uint64_t> tops;
    for (Window* w : m_topLevels) tops.push_back(w->m_serial);
    for (std::uint64_t serial : tops) {
        if (Window* w = Find(serial); w && w->m_visible) PaintTree(*w);
    }
    Present();
}

// Paints a window before its children, so that the children end up on top, and goes down the tree
// even where the window itself has nothing invalid.
void Desktop::PaintTree(Window& window) {
    const std::uint64_t serial = window.m_serial;
    if (!window.m_invalid.IsEmpty() && window.IsShown()) {
        const Rect area = window.m_invalid;
        // Emptied before the handlers run, so an area they invalidate again is kept for a later
        // pass.
        window.m_invalid = {};
        PaintWindow(window, area);
        if (!Find(serial)) return;
        // The parent painted over its children there; they paint again on top.
        for (Window* child : window.m_children) {
            if (!child->m_visible) continue;
            // The overlap is moved into the child's coordinates: a child at (20, 30) to (60, 50)
            // under a painted area of (0, 0) to (100, 100) gets (0, 0) to (40, 20) added.
            const Rect over = area.Intersect(child->m_rect);
            if (!over.IsEmpty()) {
                child->m_invalid =
                    child->m_invalid.Union(over.Offset(-child->m_rect.left, -child->m_rect.top));
            }
        }
    }
    // Painting one child may destroy another, so the children are visited by serial.
    std::vector<std::uint64_t> children;
    for (Window* child : window.m_children) children.push_back(child->m_serial);
    for (std::uint64_t c : children) {
        if (Window* child = Find(c); child && child->m_visible) PaintTree(*child);
    }
}

void Desktop::PaintWindow(Window& window, const Rect& local) {
    Window* top = window.TopLevel();
    const Point offset = window.OffsetInTopLevel();
    Rect clip = local;
    if (window.m_parentClip && window.m_parent) {
        // Such a window may paint anywhere in its parent's client area, so that area replaces the
        // invalid one as the clip.
        clip = window.m_parent->ClientRect().Offset(-window.m_rect.left, -window.m_rect.top);
    }
    // Cutting by each ancestor keeps the window from painting outside any of them.
    for (const Window* a = window.m_parent; a; a = a->m_parent) {
        clip = clip.Intersect(a->RectInTopLevel().Offset(-offset.x, -offset.y));
    }
    if (clip.IsEmpty()) return;
    Canvas canvas(top->m_surface);
    canvas.SetOrigin(offset);
    canvas.SetClip(clip);
    DispatchGuard guard(window);
    // Canvas state changed by the erase handler does not carry over into OnPaint.
    canvas.Save();
    window.OnEraseBackground(canvas);
    canvas.Restore();
    window.OnPaint(canvas);
    // The clip goes from window to desktop coordinates: an offset of (10, 20) in a top-level
    // window at (100, 200) moves it by (110, 220).
    MarkDirty(clip.Offset(offset.x + top->m_rect.left, offset.y + top->m_rect.top));
}

void Desktop::Present() {
    if (!m_compositor.HasDirty()) return;
    std::vector<Layer> layers;
    layers.reserve(m_topLevels.size());
    for (const Window* w : m_topLevels) {
        if (w->m_visible) layers.push_back({&w->m_surface, w->m_rect, w->m_shape ? &*w->m_shape : nullptr});
    }
    m_compositor.Composite(m_screen, layers, m_background);
    m_backend.Present(m_screen, m_compositor.Dirty());
    m_compositor.ClearDirty();
}

Surface Desktop::RenderBelow(const Window& window, const Rect& rect) const {
    Surface out(rect.Width(), rect.Height(), m_background);
    const Window* top = window.TopLevel();
    std::vector<Layer> layers;
    for (const Window* w : m_topLevels) {
        // Stopping at the window's own top-level leaves only what lies beneath it.
        if (w == top) break;
        if (w->m_visible) layers.push_back({&w->m_surface, w->m_rect, w->m_shape ? &*w->m_shape : nullptr});
    }
    Compositor::CompositeArea(out, rect, layers, m_background);
    return out;
}

bool Desktop::SaveScreenshot(const std::string& path, std::string* error) {
    Surface shot;
    if (!m_backend.ReadScreen(shot)) {
        if (error) *error = "the screen cannot be read";
        return false;
    }
    return WritePng(shot, path, error);
}

}  // namespace plat
