/*
 * Collects changed desktop rectangles and redraws those parts of a picture from the windows'
 * surfaces. MarkDirty clips and merges what comes in; Composite later walks the list and paints
 * the background, then the layers. CompositeArea shares that painting path but ignores the list.
 * Pixels are copied, not blended, so a later layer replaces what lies beneath it.
 */
#include "platform/wnd/compositor.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Past this many separate rectangles one bounding rectangle is cheaper to track.
constexpr std::size_t kMaxDirty = 24;

// Nothing is clipped here: srcRect must lie inside src and its destination inside target, or
// memcpy runs past the rows.
void CopyRows(Surface& target, Point targetTopLeft, const Surface& src, const Rect& srcRect) {
    const std::size_t bytes = std::size_t(srcRect.Width()) * sizeof(Pixel);
    for (int y = srcRect.top; y < srcRect.bottom; ++y) {
        std::memcpy(target.Row(targetTopLeft.y + y - srcRect.top) + targetTopLeft.x,
                    src.Row(y) + srcRect.left, bytes);
    }
}

// Copies layer's part of area (desktop coordinates) into target, whose (0, 0) is at targetOrigin.
void DrawLayer(Surface& target, Point targetOrigin, const Rect& area, const Layer& layer) {
    const Rect onDesktop = area.Intersect(layer.rect);
    if (onDesktop.IsEmpty()) return;
    Rect local = onDesktop.Offset(-layer.rect.left, -layer.rect.top).Intersect(layer.surface->Bounds());
    if (local.IsEmpty()) return;
    // Shift from window to target coordinates: a window at x 100 drawn for an origin of 80 gives
    // 20, so its column 5 lands in column 25.
    const Point dx{layer.rect.left - targetOrigin.x, layer.rect.top - targetOrigin.y};
    if (!layer.shape) {
        CopyRows(target, {local.left + dx.x, local.top + dx.y}, *layer.surface, local);
        return;
    }
    for (const Region::Band& band : layer.shape->Bands()) {
        const int top = std::max(band.top, local.top);
        const int bottom = std::min(band.bottom, local.bottom);
        if (top >= bottom) continue;
        for (const Region::Span& span : layer.shape->SpansOf(band)) {
            const int left = std::max(span.left, local.left);
            const int right = std::min(span.right, local.right);
            if (left >= right) continue;
            CopyRows(target, {left + dx.x, top + dx.y}, *layer.surface, {left, top, right, bottom});
        }
    }
}

void CompositeInto(Surface& target, Point targetOrigin, const Rect& area, std::span<const Layer> layers,
                   Pixel background) {
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = target.Row(y - targetOrigin.y);
        std::fill(row + area.left - targetOrigin.x, row + area.right - targetOrigin.x, background);
    }
    for (const Layer& layer : layers) DrawLayer(target, targetOrigin, area, layer);
}

}  // namespace

void Compositor::MarkDirty(const Rect& rect) {
    const Rect r = rect.Intersect(m_bounds);
    if (r.IsEmpty()) return;
    // A rectangle inside a listed one adds nothing; one that covers a listed one takes its place.
    // Partial overlaps stay, at the cost of drawing the shared pixels twice.
    for (Rect& d : m_dirty) {
        if (d.Intersect(r) == r) return;
        if (r.Intersect(d) == d) {
            d = r;
            return;
        }
    }
    if (m_dirty.size() >= kMaxDirty) {
        Rect all = r;
        for (const Rect& d : m_dirty) all = all.Union(d);
        m_dirty.assign(1, all);
        return;
    }
    m_dirty.push_back(r);
}

// Leaves the dirty list as it is, so the caller can still read it; ClearDirty has to follow.
void Compositor::Composite(Surface& screen, std::span<const Layer> layers, Pixel background) const {
    for (const Rect& d : m_dirty)
        CompositeInto(screen, {0, 0}, d.Intersect(screen.Bounds()), layers, background);
}

void Compositor::CompositeArea(Surface& target, const Rect& area, std::span<const Layer> layers,
                               Pixel background) {
    // The target's size limits the area, whose top-left stays the origin: a 50-wide area at x 100
    // with a 30-wide target is drawn from 100 to 130.
    const Rect clipped = area.Intersect(Rect::FromSize(area.left, area.top, target.Width(), target.Height()));
    if (clipped.IsEmpty()) return;
    CompositeInto(target, area.TopLeft(), clipped, layers, background);
}

}  // namespace plat
