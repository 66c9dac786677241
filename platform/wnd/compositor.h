#pragma once
// Builds the desktop picture from the top-level windows' surfaces, bottom to
// top, each clipped to its shape, and remembers which rectangles changed so
// that only those are recomposited and shown.

#include <span>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"

namespace plat {

struct Layer {
    const Surface* surface = nullptr;
    Rect rect;                      // desktop coordinates
    const Region* shape = nullptr;  // window coordinates; null: the whole rectangle
};

class Compositor {
public:
    void SetBounds(const Rect& bounds) { m_bounds = bounds; }
    void MarkDirty(const Rect& rect);
    bool HasDirty() const { return !m_dirty.empty(); }
    const std::vector<Rect>& Dirty() const { return m_dirty; }
    void ClearDirty() { m_dirty.clear(); }

    // Recomposites every dirty rectangle of screen (which covers the bounds).
    void Composite(Surface& screen, std::span<const Layer> layers, Pixel background) const;
    // Composites area (desktop coordinates) into target, whose (0, 0) is area's top-left.
    static void CompositeArea(Surface& target, const Rect& area, std::span<const Layer> layers,
                              Pixel background);

private:
    Rect m_bounds;
    std::vector<Rect> m_dirty;
};

}  // namespace plat
