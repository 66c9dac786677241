#pragma once
// A set of pixels, kept as horizontal bands of half-open spans. Shaped windows
// use one as their clip and hit mask; the canvas clips drawing through one.
// A pixel (x, y) belongs when some band holds y in [top, bottom) and one of its
// spans holds x in [left, right).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/surface.h"

namespace plat {

enum class FillMode {
    Alternate,  // even-odd: a pixel is inside when a ray from it crosses the outline an odd number of times
    Winding,    // non-zero winding number
};

class Region {
public:
    struct Span {
        int left = 0;
        int right = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        int top = 0;
        int bottom = 0;
        std::uint32_t first = 0;  // index of the band's first span in Spans()
        std::uint32_t count = 0;
    };

    Region() = default;
    explicit Region(const Rect& rect);

    // Pixels of mask whose colour (alpha ignored) differs from transparent.
    static Region FromMask(const Surface& mask, Pixel transparent);
    // Pixels of mask whose alpha is at least minAlpha.
    static Region FromAlpha(const Surface& mask, std::uint8_t minAlpha = 1);
    // The pixels whose centres lie inside the closed outline through points,
    // with the polygon's right and bottom edges excluded, as a polygon region is.
    static Region FromPolygon(std::span<const Point> points, FillMode mode);

    bool IsEmpty() const { return m_bands.empty(); }
    Rect Bounds() const { return m_bounds; }
    bool Contains(Point p) const;
    // Whether any pixel of rect belongs.
    bool Intersects(const Rect& rect) const;

    Region Union(const Region& other) const;
    Region Intersect(const Region& other) const;
    Region Intersect(const Rect& rect) const;
    Region Subtract(const Region& other) const;
    Region Offset(int dx, int dy) const;
    void Translate(int dx, int dy);

    const std::vector<Band>& Bands() const { return m_bands; }
    const std::vector<Span>& Spans() const { return m_spans; }
    std::span<const Span> SpansOf(const Band& band) const {
        return {m_spans.data() + band.first, band.count};
    }
    // The covering rectangles, one per span of each band, top to bottom.
    std::vector<Rect> Rects() const;

    friend bool operator==(const Region& a, const Region& b);

private:
    friend class RegionBuilder;
    std::vector<Band> m_bands;
    std::vector<Span> m_spans;
    Rect m_bounds;
};

}  // namespace plat
