/*
 * Turns logical drawing calls into writes to the target surface's pixels. Fills, copies, blends,
 * focus rectangles and text shift their coordinates by the origin, then go through ForEachRun,
 * which cuts an area down to horizontal runs inside the clip box and mask. The clip box starts as
 * the surface bounds and is afterwards only intersected with them or narrowed, so run callbacks
 * index rows without bounds checks. Copies and blends share Transfer, which settles the source
 * side first, so a run maps only to pixels that exist in the source.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/blend_rows.h"
#include "platform/gfx/pixel_ops.h"

namespace plat {

namespace {

// Nearest-neighbour source index of destination index i, sampling at pixel
// centres: equal sizes map one to one, enlarging repeats pixels evenly.
inline int MapIndex(int i, int srcLen, int dstLen) {
    // Index i has its centre at (2i+1)/2, which is scaled by srcLen/dstLen and rounded down.
    // Enlarging 2 to 4 gives 0, 0, 1, 1; shrinking 4 to 2 gives 1, 3. The product is taken in 64
    // bits so that long spans do not overflow.
    return int(((2 * std::int64_t(i) + 1) * srcLen) / (2 * std::int64_t(dstLen)));
}

// The destination ranges [lo, hi) of a stretch whose samples land inside
// [0, limit) of the source; the mapping is monotonic, so they are contiguous.
struct AxisMap {
    int lo = 0;
    int hi = 0;
};

// Returns surface coordinates, not offsets into the stretch. With destStart 10, destLen 4,
// srcStart -1, srcLen 4 and limit 2 the samples are -1, 0, 1, 2, so the result is [11, 13). Both
// lengths must be positive, since MapIndex divides by destLen.
AxisMap ValidRange(int destStart, int destLen, int srcStart, int srcLen, int limit) {
    // Binary searches over the monotonic map: first index whose sample is >= 0,
    // first index whose sample is >= limit.
    auto firstAtLeast = [&](int value) {
        int a = 0, b = destLen;
        while (a < b) {
            const int m = a + (b - a) / 2;
            if (srcStart + MapIndex(m, srcLen, destLen) >= value)
                b = m;
            else
                a = m + 1;
        }
        // When no sample reaches the value this is destLen, so a stretch wholly before or wholly
        // past the source yields lo == hi.
        return a;
    };
    return {destStart + firstAtLeast(0), destStart + firstAtLeast(limit)};
}

}  // namespace

Canvas::Canvas(Surface& target) : m_target(&target) {
    m_state.clip = target.Bounds();
    m_state.font = Font::System();
}

// ---- origin and clip ---------------------------------------------------------

void Canvas::IntersectClip(const Rect& logical) {
    // The origin is applied now and the clip kept in surface coordinates, so a later SetOrigin
    // does not move a clip that is already set.
    m_state.clip = m_state.clip.Intersect(ToSurface(logical));
    if (m_state.mask) {
        // Keep the clip box tight around what the mask leaves visible.
        Region mask = m_state.mask->Intersect(m_state.clip);
        m_state.clip = mask.Bounds();
        // A new region is made instead of changing the old one, because states pushed by Save may
        // share the same mask.
        m_state.mask = std::make_shared<const Region>(std::move(mask));
    }
}

void Canvas::IntersectClip(const Region& logical) {
    // The region is cut to the current box first, then to any earlier mask, so the result can only
    // shrink. The clip becomes its bounding box, which lets ForEachRun reject areas cheaply before
    // it walks the bands.
    Region mask = logical.Offset(m_state.origin.x, m_state.origin.y).Intersect(m_state.clip);
    if (m_state.mask) mask = m_state.mask->Intersect(mask);
    m_state.clip = mask.Bounds();
    m_state.mask = std::make_shared<const Region>(std::move(mask));
}

void Canvas::SetClip(const Rect& logical) {
    // Unlike IntersectClip this can widen the clip, as the previous box and mask are both dropped.
    // The surface bounds still apply, which the unchecked row access in the drawing methods relies
    // on.
    m_state.clip = ToSurface(logical).Intersect(m_target->Bounds());
    m_state.mask.reset();
}

Rect Canvas::ClipBox() const {
    // An empty clip is reported as the default rectangle rather than as an empty one shifted by
    // the origin.
    if (m_state.clip.IsEmpty()) return {};
    return m_state.clip.Offset(-m_state.origin.x, -m_state.origin.y);
}

bool Canvas::IsVisible(Point p) const {
    const Point s{p.x + m_state.origin.x, p.y + m_state.origin.y};
    return m_state.clip.Contains(s) && (!m_state.mask || m_state.mask->Contains(s));
}

void Canvas::Save() {
    m_saved.push_back(m_state);
}

void Canvas::Restore() {
    if (m_saved.empty()) return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

// Runs arrive top to bottom and are half-open, [x0, x1), and fn is not called for an empty one.
// One row can give several runs when the mask has gaps, so fn must not assume that x0 is the left
// edge of area.
template <typename Fn>
void Canvas::ForEachRun(const Rect& area, Fn&& fn) const {
    const Rect r = area.Intersect(m_state.clip);
    if (r.IsEmpty()) return;
    if (!m_state.mask) {
        for (int y = r.top; y < r.bottom; ++y) fn(y, r.left, r.right);
        return;
    }
    const Region& mask = *m_state.mask;
    for (const Region::Band& band : mask.Bands()) {
        if (band.bottom <= r.top) continue;
        // Bands are ordered from top to bottom, so the first one starting at or below the area
        // ends the search.
        if (band.top >= r.bottom) break;
        const int y0 = std::max(band.top, r.top);
        const int y1 = std::min(band.bottom, r.bottom);
        const auto spans = mask.SpansOf(band);
        for (int y = y0; y < y1; ++y)
            for (const Region::Span& s : spans) {
                const int x0 = std::max(s.left, r.left);
                const int x1 = std::min(s.right, r.right);
                if (x0 < x1) fn(y, x0, x1);
            }
    }
}

// ---- filling and copying ---------------------------------------------------

void Canvas::FillRect(const Rect& rect, Pixel colour) {
    Surface& t = *m_target;
    ForEachRun(ToSurface(rect),
               [&](int y, int x0, int x1) { std::fill(t.Row(y) + x0, t.Row(y) + x1, colour); });
}

namespace {

// Draws srcRect of src onto the surface rectangle dest, stretched by nearest
// neighbour; rowKernel(d, s, n) combines each visible run (kCopy: a plain copy).
// Only destination pixels whose samples lie inside src are touched. Returns
// the destination rows that sample inside src, over the whole of dest.
template <bool kCopy, typename RunFn, typename RowKernel>
int Transfer(Surface& target, const Rect& dest, const Surface& src, const Rect& srcRect, RunFn&& forEachRun,
             RowKernel rowKernel) {
    const int dw = dest.Width(), dh = dest.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.IsEmpty()) return 0;
    // Columns and rows are limited separately; their product is the rectangle of destination
    // pixels with a real source sample. The canvas clip is applied later, by forEachRun.
    const AxisMap cols = ValidRange(dest.left, dw, srcRect.left, sw, src.Width());
    const AxisMap rows = ValidRange(dest.top, dh, srcRect.top, sh, src.Height());
    if (cols.lo >= cols.hi || rows.lo >= rows.hi) return 0;
    const Rect area{cols.lo, rows.lo, cols.hi, rows.hi};

    const bool sameWidth = sw == dw;
    std::vector<int> columns;
    std::vector<Pixel> gathered;
    if (!sameWidth) {
        // Sample columns of the drawable part, so the row loops need no division.
        columns.resize(std::size_t(area.Width()));
        // Entries are indexed from area.left but mapped from dest.left, so cutting off columns
        // without a source does not shift the picture.
        for (int x = area.left; x < area.right; ++x)
            columns[std::size_t(x - area.left)] = srcRect.left + MapIndex(x - dest.left, sw, dw);
        if (!kCopy) gathered.resize(std::size_t(area.Width()));
    }
    // With equal widths source and destination columns differ by a constant, so a run can be
    // handled as one contiguous block without the column table.
    const int shiftX = srcRect.left - dest.left;
    forEachRun(area, [&](int y, int x0, int x1) {
        // For equal heights MapIndex would return its argument, so the division is skipped.
        const int sy = srcRect.top + (sh == dh ? y - dest.top : MapIndex(y - dest.top, sh, dh));
        const Pixel* s = src.Row(sy);
        Pixel* d = target.Row(y);
        const int n = x1 - x0;
        if (sameWidth) {
            if constexpr (kCopy)
                std::memmove(d + x0, s + x0 + shiftX, std::size_t(n) * sizeof(Pixel));
            else
                rowKernel(d + x0, s + x0 + shiftX, n);
            return;
        }
        const int* map = columns.data() + (x0 - area.left);
        // A copy writes the samples straight to the target. A blend collects them in a scratch row
        // first, because the kernel needs n adjacent source pixels; each run reuses that row from
        // its start.
        Pixel* out = kCopy ? d + x0 : gathered.data();
        for (int i = 0; i < n; ++i) out[i] = s[map[i]];
        if constexpr (!kCopy) rowKernel(d + x0, out, n);
    });
    // Counted before clipping, so a fully hidden stretch still reports its rows.
    return rows.hi - rows.lo;
}

}  // namespace

void Canvas::BitBlt(int x, int y, int width, int height, const Surface& src, int srcX, int srcY) {
    StretchBlt(Rect::FromSize(x, y, width, height), src, Rect::FromSize(srcX, srcY, width, height));
}

namespace {

// The part of src that srcRect reads, for drawing a surface onto itself: the
// copy then reads every pixel before any is overwritten, as if all at once.
Surface Snapshot(const Surface& src, const Rect& srcRect, Rect& snapRect) {
    const Rect part = srcRect.Intersect(src.Bounds());
    Surface snap(part.Width(), part.Height());
    for (int y = part.top; y < part.bottom; ++y)
        std::memcpy(snap.Row(y - part.top), src.Row(y) + part.left,
                    std::size_t(part.Width()) * sizeof(Pixel));
    // The rectangle is re-based onto the snapshot but not trimmed, so the scale stays the same. A
    // srcRect spanning -2 to 5 keeps that span, and Transfer again skips the two columns outside.
    snapRect = srcRect.Offset(-part.left, -part.top);
    return snap;
}

}  // namespace

int Canvas::StretchBlt(const Rect& dest, const Surface& src, const Rect& srcRect) {
    // The snapshot is a different Surface object, so the call below takes the ordinary path and
    // recurses only once.
    if (&src == m_target) {
        Rect snapRect;
        const Surface snap = Snapshot(src, srcRect, snapRect);
        return snap.IsEmpty() ? 0 : StretchBlt(dest, snap, snapRect);
    }
    auto run = [this](const Rect& area, auto&& fn) { ForEachRun(area, fn); };
    return Transfer<true>(*m_target, ToSurface(dest), src, srcRect, run, [](Pixel*, const Pixel*, int) {});
}

bool Canvas::AlphaBlend(const Rect& dest, const Surface& src, const Rect& srcRect, std::uint8_t constantAlpha,
                        bool perPixelAlpha) {
    if (dest.Width() <= 0 || dest.Height() <= 0 || srcRect.Width() <= 0 || srcRect.Height() <= 0)
        return false;
    // StretchBlt skips samples outside the source, but here a srcRect that sticks out refuses the
    // whole call. This comes before the zero-alpha test, so a bad rectangle returns false even
    // when nothing would be drawn.
    if (srcRect.Intersect(src.Bounds()) != srcRect) return false;
    if (constantAlpha == 0) return true;
    if (&src == m_target) {
        Rect snapRect;
        const Surface snap = Snapshot(src, srcRect, snapRect);
        return AlphaBlend(dest, snap, snapRect, constantAlpha, perPixelAlpha);
    }
    auto run = [this](const Rect& area, auto&& fn) { ForEachRun(area, fn); };
    const Rect d = ToSurface(dest);
    const unsigned a = constantAlpha;
    // The source alpha matters only in this branch. Without it a constant alpha of 255 gives the
    // destination no weight, so a plain copy replaces the blend. True is returned even if the clip
    // hides everything.
    if (perPixelAlpha)
        Transfer<false>(*m_target, d, src, srcRect, run,
                        [a](Pixel* dp, const Pixel* sp, int n) { rows::Over(dp, sp, n, a); });
    else if (a == 255)
        Transfer<true>(*m_target, d, src, srcRect, run, [](Pixel*, const Pixel*, int) {});
    else
        Transfer<false>(*m_target, d, src, srcRect, run,
                        [a](Pixel* dp, const Pixel* sp, int n) { rows::Lerp(dp, sp, n, a); });
    return true;
}

void Canvas::DrawFocusRect(const Rect& rect) {
    const Rect r = ToSurface(rect);
    if (r.IsEmpty()) return;
    Surface& t = *m_target;
    auto invert = [&](int y, int x0, int x1) {
        Pixel* row = t.Row(y);
        // Pixels with an even x + y are chosen from surface coordinates, not from the start of the
        // run, so the dots stay in step where the mask splits an edge. The XOR leaves the top
        // byte, alpha, unchanged.
        for (int x = x0 + ((x0 + y) & 1); x < x1; x += 2) row[x] ^= 0x00FFFFFFu;
    };
    // Each border pixel exactly once, so that a second call undoes the first.
    ForEachRun({r.left, r.top, r.right, r.top + 1}, invert);
    if (r.bottom - 1 > r.top) ForEachRun({r.left, r.bottom - 1, r.right, r.bottom}, invert);
    // The side columns leave out the top and bottom rows, and the checks on height and width stop
    // a one-pixel-thin rectangle from being inverted twice. A 4 by 3 rectangle visits 4 + 4 + 1 +
    // 1 = 10 pixels.
    if (r.bottom - 1 > r.top + 1) {
        ForEachRun({r.left, r.top + 1, r.left + 1, r.bottom - 1}, invert);
        if (r.right - 1 > r.left) ForEachRun({r.right - 1, r.top + 1, r.right, r.bottom - 1}, invert);
    }
}

// ---- text ------------------------------------------------------------------------

void Canvas::SetFont(std::shared_ptr<Font> font) {
    // Font::System() can itself return null when no suitable face is found, which is why the text
    // methods test m_state.font.
    m_state.font = font ? std::move(font) : Font::System();
}

Size Canvas::TextExtent(std::string_view utf8) const {
    return m_state.font ? m_state.font->TextExtent(utf8) : Size{};
}

// penX and baseline are surface coordinates, and the caller must have checked that a font is set.
// The limit applies in addition to the clip.
void Canvas::DrawGlyphs(int penX, int baseline, std::string_view utf8, const Rect& limit) {
    const Font& font = *m_state.font;
    const Pixel colour = m_state.textColour | 0xFF000000u;
    Surface& t = *m_target;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Glyph& g = font.GlyphOf(NextCodePoint(utf8, pos));
        const int gx = penX + g.left;
        const int gy = baseline - g.top;
        // The pen moves before blank glyphs are skipped, so a space still takes up its width.
        penX += g.advance;
        if (g.width == 0 || g.height == 0) continue;
        // Fetched after GlyphOf and used up before the next one, since rasterising another glyph
        // may move the coverage store.
        const std::uint8_t* coverage = font.Coverage(g);
        const Rect box = Rect::FromSize(gx, gy, g.width, g.height).Intersect(limit);
        ForEachRun(box, [&](int y, int x0, int x1) {
            // Shifted back by gx so that c[x] can be indexed with the surface x: with gx 20, x 22
            // reads glyph column 2, also when clipping starts the run late.
            const std::uint8_t* c = coverage + std::size_t(y - gy) * std::size_t(g.width) - gx;
            Pixel* d = t.Row(y);
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t cov = c[x];
                if (cov == 255)
                    d[x] = colour;
                else if (cov != 0)
                    d[x] = pixel::Lerp(d[x], colour, cov);
            }
        });
    }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    if (!m_state.font) return;
    const Size extent = m_state.font->TextExtent(utf8);
    // Right is tested before centre and wins if both bits are set.
    const unsigned align = m_state.textAlign;
    int left = x;
    if (align & kAlignRight)
        left = x - extent.cx;
    else if (align & kAlignCenter)
        left = x - extent.cx / 2;
    const int top = (align & kAlignBaseline) ? y - m_state.font->Ascent() : y;
    const Rect cell = ToSurface(Rect::FromSize(left, top, extent.cx, extent.cy));
    if (m_state.bkMode == BkMode::Opaque) {
        const Pixel bk = m_state.bkColour;
        Surface& t = *m_target;
        ForEachRun(cell, [&](int row, int x0, int x1) { std::fill(t.Row(row) + x0, t.Row(row) + x1, bk); });
    }
    // Only the background is confined to the cell. Glyphs are limited by the surface and the clip,
    // so strokes that overhang their advance width are kept.
    DrawGlyphs(cell.left, cell.top + m_state.font->Ascent(), utf8, m_target->Bounds());
}

int Canvas::DrawText(std::string_view utf8, const Rect& rect, unsigned flags) {
    if (!m_state.font) return 0;
    const Size extent = m_state.font->TextExtent(utf8);
    int left = rect.left;
    if (flags & kTextRight)
        left = rect.right - extent.cx;
    else if (flags & kTextCenter)
        left = rect.left + (rect.Width() - extent.cx) / 2;
    const int top = (flags & kTextVCenter) ? rect.top + (rect.Height() - extent.cy) / 2 : rect.top;
    // This limit bounds both the background and the glyphs, while the position is worked out from
    // rect either way. Text wider than rect gets a negative offset when centred and is cut on both
    // sides.
    const Rect limit = (flags & kTextNoClip) ? m_target->Bounds() : ToSurface(rect);
    const Rect cell = ToSurface(Rect::FromSize(left, top, extent.cx, extent.cy));
    if (m_state.bkMode == BkMode::Opaque) {
        const Pixel bk = m_state.bkColour;
        Surface& t = *m_target;
        ForEachRun(cell.Intersect(limit),
                   [&](int row, int x0, int x1) { std::fill(t.Row(row) + x0, t.Row(row) + x1, bk); });
    }
    DrawGlyphs(cell.left, cell.top + m_state.font->Ascent(), utf8, limit);
    // The full cell height is returned even if clipping hid some or all of the text.
    return extent.cy;
}

}  // namespace plat
