/*
 * Builds, combines and queries pixel sets held as sorted bands of sorted spans. Masks, polygons
 * and set operations produce one row or strip at a time and pass it to RegionBuilder, which merges
 * equal neighbours and computes the bounds at the end; a rectangle writes its single band
 * directly. Spans within a band neither overlap nor touch, and bands run downwards without
 * overlap. The binary searches in Contains and the member-wise equality depend on that form, so
 * new ways to build a region must keep it.
 */
#include "platform/gfx/region.h"

#include <algorithm>
#include <cmath>

namespace plat {

// Appends bands top to bottom, joining a band to the one above when they touch
// and hold the same spans, so that equal pixel sets have equal representations.
class RegionBuilder {
public:
    // Bands must arrive from top to bottom, since only the last one is considered for joining.
    // Rows [0, 1) and [1, 2) that both hold span [2, 5) become one band [0, 2). Empty bands are
    // dropped, so a stored band has at least one span.
    void AddBand(int top, int bottom, std::span<const Region::Span> spans) {
        if (top >= bottom || spans.empty()) return;
        if (!m_region.m_bands.empty()) {
            Region::Band& last = m_region.m_bands.back();
            if (last.bottom == top && last.count == spans.size() &&
                std::equal(spans.begin(), spans.end(), m_region.m_spans.begin() + last.first)) {
                last.bottom = bottom;
                return;
            }
        }
        Region::Band band{top, bottom, std::uint32_t(m_region.m_spans.size()), std::uint32_t(spans.size())};
        m_region.m_spans.insert(m_region.m_spans.end(), spans.begin(), spans.end());
        m_region.m_bands.push_back(band);
    }

    // The first and last span of a band give its horizontal extent because spans are sorted. The
    // region is moved out, so the builder is finished after this call.
    Region Finish() {
        Rect bounds;
        for (const Region::Band& band : m_region.m_bands) {
            const Region::Span& first = m_region.m_spans[band.first];
            const Region::Span& last = m_region.m_spans[band.first + band.count - 1];
            bounds = bounds.Union(Rect{first.left, band.top, last.right, band.bottom});
        }
        m_region.m_bounds = bounds;
        return std::move(m_region);
    }

private:
    Region m_region;
};

namespace {

// Adds the half-open run [left, right) to spans, joining it to the last span
// when they touch. Runs arrive in increasing order.
void AppendRun(std::vector<Region::Span>& spans, int left, int right) {
    if (left >= right) return;
    if (!spans.empty() && spans.back().right >= left) {
        // The maximum matters when the new run ends inside the last span: [0, 8) followed by [2,
        // 5) stays [0, 8).
        spans.back().right = std::max(spans.back().right, right);
        return;
    }
    spans.push_back({left, right});
}

// Rows of a mask: runs of pixels for which belongs(pixel) holds.
template <typename Pred>
Region FromPixels(const Surface& mask, Pred belongs) {
    RegionBuilder builder;
    std::vector<Region::Span> spans;
    for (int y = 0; y < mask.Height(); ++y) {
        spans.clear();
        const Pixel* row = mask.Row(y);
        int x = 0;
        const int width = mask.Width();
        while (x < width) {
            while (x < width && !belongs(row[x])) ++x;
            const int start = x;
            while (x < width && belongs(row[x])) ++x;
            // When the row ends in pixels that do not belong, start equals x and AppendRun drops
            // the empty run.
            AppendRun(spans, start, x);
        }
        builder.AddBand(y, y + 1, spans);
    }
    return builder.Finish();
}

enum class Op { Union, Intersect, Subtract };

bool Apply(Op op, bool inA, bool inB) {
    switch (op) {
        case Op::Union:
            return inA || inB;
        case Op::Intersect:
            return inA && inB;
        case Op::Subtract:
            return inA && !inB;
    }
    return false;
}

// Combines two sorted span lists for one strip of rows. Passing an edge toggles whether the sweep
// is inside that list, and output runs start and end where the result of op changes. Subtracting
// [3, 5) from [0, 10) gives [0, 3) and [5, 10).
void CombineSpans(std::span<const Region::Span> a, std::span<const Region::Span> b, Op op,
                  std::vector<Region::Span>& out) {
    out.clear();
    std::size_t ia = 0, ib = 0;
    bool inA = false, inB = false;
    int runStart = 0;
    bool inOut = false;
    // Sweep over every span edge of both lists in increasing x.
    while (ia < a.size() * 2 || ib < b.size() * 2) {
        // Edges are numbered two per span, even for left and odd for right; a used-up list yields
        // INT32_MAX so that the other list's edges come first.
        const int xa = ia < a.size() * 2 ? (ia % 2 ? a[ia / 2].right : a[ia / 2].left) : INT32_MAX;
        const int xb = ib < b.size() * 2 ? (ib % 2 ? b[ib / 2].right : b[ib / 2].left) : INT32_MAX;
        const int x = std::min(xa, xb);
        // Both lists consume an edge at the same x before op is evaluated. In the union of [0, 4)
        // and [4, 8) the state therefore stays inside at 4, and one run [0, 8) results.
        if (xa == x) {
            inA = !inA;
            ++ia;
        }
        if (xb == x) {
            inB = !inB;
            ++ib;
        }
        const bool now = Apply(op, inA, inB);
        if (now != inOut) {
            if (now)
                runStart = x;
            else
                AppendRun(out, runStart, x);
            inOut = now;
        }
    }
}

// Cuts the plane at every band edge of either region, so that within one strip both span lists are
// constant. Rows [0, 10) combined with rows [4, 6) give the strips [0, 4), [4, 6) and [6, 10);
// AddBand joins strips again where the results are equal.
Region Combine(const Region& a, const Region& b, Op op) {
    std::vector<int> edges;
    edges.reserve((a.Bands().size() + b.Bands().size()) * 2);
    for (const Region* r : {&a, &b})
        for (const Region::Band& band : r->Bands()) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    RegionBuilder builder;
    std::vector<Region::Span> spans;
    std::size_t ba = 0, bb = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i];
        const int bottom = edges[i + 1];
        while (ba < a.Bands().size() && a.Bands()[ba].bottom <= top) ++ba;
        while (bb < b.Bands().size() && b.Bands()[bb].bottom <= top) ++bb;
        std::span<const Region::Span> sa, sb;
        // The band found ends below this strip's top. If it also starts at or above it, it covers
        // the whole strip; otherwise the strip lies in a gap and the span list stays empty.
        if (ba < a.Bands().size() && a.Bands()[ba].top <= top) sa = a.SpansOf(a.Bands()[ba]);
        if (bb < b.Bands().size() && b.Bands()[bb].top <= top) sb = b.SpansOf(b.Bands()[bb]);
        CombineSpans(sa, sb, op, spans);
        builder.AddBand(top, bottom, spans);
    }
    return builder.Finish();
}

}  // namespace

// An empty rectangle gives the same state as a default-constructed region, without a zero-size
// band.
Region::Region(const Rect& rect) {
    if (rect.IsEmpty()) return;
    m_bands.push_back({rect.top, rect.bottom, 0, 1});
    m_spans.push_back({rect.left, rect.right});
    m_bounds = rect;
}

Region Region::FromMask(const Surface& mask, Pixel transparent) {
    const Pixel key = transparent & 0x00FFFFFFu;
    return FromPixels(mask, [key](Pixel p) { return (p & 0x00FFFFFFu) != key; });
}

// With minAlpha 0 the whole mask belongs.
Region Region::FromAlpha(const Surface& mask, std::uint8_t minAlpha) {
    return FromPixels(mask, [minAlpha](Pixel p) { return (p >> 24) >= minAlpha; });
}

// Scans row by row: collects where the outline crosses the line through the pixel centres, sorts
// the crossings by x and fills between neighbours that the fill mode counts as inside. Fewer than
// three points give an empty region.
Region Region::FromPolygon(std::span<const Point> points, FillMode mode) {
    RegionBuilder builder;
    const std::size_t n = points.size();
    if (n < 3) return builder.Finish();
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> crossings;
    std::vector<Region::Span> spans;
    // Sample every row at its pixel centres: a pixel belongs when its centre is
    // inside. Vertices are integers, so a centre never lies on a vertex's row.
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p0 = points[i];
            const Point& p1 = points[(i + 1) % n];
            // A horizontal edge cannot cross a centre line, and its zero height would be a
            // division by zero below.
            if (p0.y == p1.y) continue;
            const bool down = p1.y > p0.y;
            const int y0 = down ? p0.y : p1.y;
            const int y1 = down ? p1.y : p0.y;
            if (cy < y0 || cy >= y1) continue;
            const double x = p0.x + (cy - p0.y) * double(p1.x - p0.x) / double(p1.y - p0.y);
            crossings.push_back({x, down ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        spans.clear();
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Winding adds +1 or -1 by edge direction, while Alternate just counts crossings and
            // tests for an odd count.
            winding += mode == FillMode::Winding ? crossings[i].dir : 1;
            const bool inside = mode == FillMode::Winding ? winding != 0 : (winding % 2) != 0;
            if (!inside) continue;
            // Pixels x with xa <= x + 0.5 < xb.
            const int left = int(std::ceil(crossings[i].x - 0.5));
            const int right = int(std::ceil(crossings[i + 1].x - 0.5));
            AppendRun(spans, left, right);
        }
        builder.AddBand(y, y + 1, spans);
    }
    return builder.Finish();
}

bool Region::Contains(Point p) const {
    if (!m_bounds.Contains(p)) return false;
    // Finds the first band ending below p.y. With bands [0, 4) and [6, 9), y = 4 finds the second,
    // whose top of 6 shows that the point is in the gap. The span search works the same way in x.
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), p.y,
                                 [](int y, const Band& b) { return y < b.bottom; });
    if (band == m_bands.end() || band->top > p.y) return false;
    const std::span<const Span> spans = SpansOf(*band);
    auto span =
        std::upper_bound(spans.begin(), spans.end(), p.x, [](int x, const Span& s) { return x < s.right; });
    return span != spans.end() && span->left <= p.x;
}

bool Region::Intersects(const Rect& rect) const {
    // Overlapping bounds are not enough, since the rectangle may lie in a hole or notch; the spans
    // decide.
    if (rect.Intersect(m_bounds).IsEmpty()) return false;
    for (const Band& band : m_bands) {
        if (band.bottom <= rect.top || band.top >= rect.bottom) continue;
        for (const Span& s : SpansOf(band))
            if (s.left < rect.right && s.right > rect.left) return true;
    }
    return false;
}

Region Region::Union(const Region& other) const {
    return Combine(*this, other, Op::Union);
}
Region Region::Intersect(const Region& other) const {
    return Combine(*this, other, Op::Intersect);
}
Region Region::Intersect(const Rect& rect) const {
    return Combine(*this, Region(rect), Op::Intersect);
}
Region Region::Subtract(const Region& other) const {
    return Combine(*this, other, Op::Subtract);
}

Region Region::Offset(int dx, int dy) const {
    Region r = *this;
    r.Translate(dx, dy);
    return r;
}

// A shift keeps order and gaps, so nothing needs merging again.
void Region::Translate(int dx, int dy) {
    for (Band& b : m_bands) {
        b.top += dy;
        b.bottom += dy;
    }
    for (Span& s : m_spans) {
        s.left += dx;
        s.right += dx;
    }
    // An empty region keeps its default bounds, so it does not pick up a position.
    if (!m_bands.empty()) m_bounds = m_bounds.Offset(dx, dy);
}

std::vector<Rect> Region::Rects() const {
    std::vector<Rect> rects;
    rects.reserve(m_spans.size());
    for (const Band& band : m_bands)
        for (const Span& s : SpansOf(band)) rects.push_back({s.left, band.top, s.right, band.bottom});
    return rects;
}

// Band::first is not compared: bands store their spans consecutively, so equal counts imply equal
// offsets.
bool operator==(const Region& a, const Region& b) {
    if (a.m_bands.size() != b.m_bands.size() || a.m_spans != b.m_spans) return false;
    for (std::size_t i = 0; i < a.m_bands.size(); ++i) {
        const Region::Band& x = a.m_bands[i];
        const Region::Band& y = b.m_bands[i];
        if (x.top != y.top || x.bottom != y.bottom || x.count != y.count) return false;
    }
    return true;
}

}  // namespace plat
