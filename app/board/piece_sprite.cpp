/*
 * Holds one piece's pictures for the flat and the perspective board and draws them. The flat and
 * volume halves are loaded and adopted separately, so either pack can change alone. Rescale
 * prepares one resized copy of each perspective picture per board row; drawing uses that copy when
 * the row has one and otherwise scales the full picture on the spot. Placing goes through
 * TargetRect for drawing and measuring alike.
 */
#include "app/board/piece_sprite.h"

#include <algorithm>

bool CPieceSprite::LoadPlain(const PlainLine& line, const plat::ResourceModule* module) {
    m_name = line.name;
    // Both loads run before the results are joined, so a failed piece does not skip the shadow,
    // which is made from the mask alone.
    const bool piece = m_piece2D.LoadWithMask(line.colour.c_str(), line.mask.c_str(), 255, module);
    const bool shadow = m_shadow2D.LoadShadow(line.mask.c_str(), 255, module, false);
    return piece && shadow;
}

bool CPieceSprite::LoadVolume(const VolumeLine& line, const plat::ResourceModule* module) {
    m_name = line.name;
    const bool piece = m_piece3D.LoadWithMask(line.colour.c_str(), line.mask.c_str(), 255, module);
    const bool reflection =
        m_reflection.LoadWithMask(line.reflectionColour.c_str(), line.reflectionMask.c_str(), 100, module);
    const bool shadow = m_shadow3D.LoadShadow(line.shadow.c_str(), 110, module, true);
    m_pieceAnchor = line.pieceAnchor;
    m_reflectionAnchor = line.reflectionAnchor;
    m_shadowAnchor = line.shadowAnchor;
    return piece && reflection && shadow;
}

namespace {

// If the copy fails the target is emptied, so the former picture does not stay behind among the
// new ones.
void Clone(CSkinImage& to, const CSkinImage& from) {
    if (!to.CopyResized(&from, -1, -1, CPieceSprite::kLinear)) to.CreateSolid(0, 0, 0);  // leaves it empty
}

}  // namespace

void CPieceSprite::AdoptPlain(const CPieceSprite& from) {
    m_name = from.m_name;
    Clone(m_piece2D, from.m_piece2D);
    Clone(m_shadow2D, from.m_shadow2D);
}

// Takes over the full-size pictures and anchors only. The row copies still show the old piece
// until Rescale is called, and the name is left as it was.
void CPieceSprite::AdoptVolume(const CPieceSprite& from) {
    Clone(m_piece3D, from.m_piece3D);
    Clone(m_reflection, from.m_reflection);
    Clone(m_shadow3D, from.m_shadow3D);
    m_pieceAnchor = from.m_pieceAnchor;
    m_reflectionAnchor = from.m_reflectionAnchor;
    m_shadowAnchor = from.m_shadowAnchor;
}

bool CPieceSprite::Rescale(const RowPerspective&, double farScale, double nearScale) {
    ++m_rescales;
    bool ok = true;
    auto resize = [&](CSkinImage& out, const CSkinImage& from, double x) {
        // A sprite with no volume art is not an error; its row copies simply stay as they are.
        if (from.IsEmpty()) return;
        // Truncated, as every size here is; never below one pixel.
        const int w = std::max(1, static_cast<int>(from.GetWidth() * x));
        const int h = std::max(1, static_cast<int>(from.GetHeight() * x));
        ok = out.CopyResized(&from, w, h, m_interpolation) && ok;
    };
    for (int i = 0; i < kRows; ++i) {
        // The scale is taken at the row's centre. With a far scale of 0.6 and a near scale of 1.0,
        // a centre halfway down gives 0.8.
        const double x = farScale + ((i + 0.5) / kRows) * (nearScale - farScale);
        resize(m_pieceRows[i], m_piece3D, x);
        resize(m_reflectionRows[i], m_reflection, x);
        resize(m_shadowRows[i], m_shadow3D, x);
    }
    return ok;
}

void CPieceSprite::Draw2D(plat::Canvas& dc, const plat::Rect& rect, bool withShadow) const {
    // The shadow goes first, two pixels right and down, so that the piece covers most of it.
    if (withShadow) m_shadow2D.Draw(dc, rect.Offset(2, 2), 255);
    m_piece2D.Draw(dc, rect, 255);
}

// Puts the scaled anchor on x, y. An anchor x of 31 at scale 0.5 becomes 15, so at x 200 the left
// edge is 185.
plat::Rect CPieceSprite::TargetRect(const CSkinImage& image, plat::Point anchor, int x, int y, double sx,
                                    double sy) {
    if (image.IsEmpty()) return {};
    const int w = static_cast<int>(image.GetWidth() * sx), h = static_cast<int>(image.GetHeight() * sy);
    const int ax = static_cast<int>(anchor.x * sx), ay = static_cast<int>(anchor.y * sy);
    return plat::Rect::FromSize(x - ax, y - ay, w, h);
}

void CPieceSprite::DrawLayer(plat::Canvas& dc, const Layer& layer, int x, int y, double sx, double sy,
                             const plat::Rect& clip, const plat::Region* outline, int row) const {
    const plat::Rect target = TargetRect(layer.image, layer.anchor, x, y, sx, sy);
    // The clip only decides whether to draw at all; it is not applied to the canvas.
    if (target.Intersect(clip).IsEmpty()) return;
    // Restores the canvas on leaving, so the outline does not clip what is drawn next.
    plat::CanvasSave save(dc);
    if (outline) dc.IntersectClip(*outline);
    // A row outside the board, such as -1, asks for free scaling by sx and sy.
    if (row < 0 || row >= kRows || layer.rows[row].IsEmpty()) {
        layer.image.DrawScaled(dc, target, 255, m_interpolation);
    } else {
        // The copy is drawn in its own size: the target may differ from it by the truncations.
        const CSkinImage& copy = layer.rows[row];
        copy.Draw(dc, plat::Rect::FromSize(target.left, target.top, copy.GetWidth(), copy.GetHeight()), 255);
    }
}

void CPieceSprite::Draw3D(plat::Canvas& dc, int x, int y, double sx, double sy, const plat::Rect& clip,
                          int row) const {
    // The piece passes no outline and may rise over the board's edge, while its reflection and
    // shadow can be confined to it.
    DrawLayer(dc, {m_piece3D, m_pieceRows, m_pieceAnchor}, x, y, sx, sy, clip, nullptr, row);
}

void CPieceSprite::DrawReflection(plat::Canvas& dc, int x, int y, double sx, double sy,
                                  const plat::Rect& clip, const plat::Region* outline, int row) const {
    DrawLayer(dc, {m_reflection, m_reflectionRows, m_reflectionAnchor}, x, y, sx, sy, clip, outline, row);
}

void CPieceSprite::DrawShadow(plat::Canvas& dc, int x, int y, double sx, double sy, const plat::Rect& clip,
                              const plat::Region* outline, int row) const {
    DrawLayer(dc, {m_shadow3D, m_shadowRows, m_shadowAnchor}, x, y, sx, sy, clip, outline, row);
}

// Must be asked with the same position, scales and layers as the drawing calls, or the area
// returned will not match what they paint.
plat::Rect CPieceSprite::GetRect3D(int x, int y, double sx, double sy, bool withReflection,
                                   bool withShadow) const {
    plat::Rect r = TargetRect(m_piece3D, m_pieceAnchor, x, y, sx, sy);
    if (withReflection) r = r.Union(TargetRect(m_reflection, m_reflectionAnchor, x, y, sx, sy));
    if (withShadow) r = r.Union(TargetRect(m_shadow3D, m_shadowAnchor, x, y, sx, sy));
    return r;
}
