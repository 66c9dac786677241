// Drawing the board view: background, highlights, then the pieces from far to near.
#include <algorithm>

#include "app/display.h"

void Display::OnPaint(plat::Canvas& dc) {
    const plat::Rect box = dc.ClipBox();
    Draw(dc, box);
    // A paint of the whole view shows the dragged piece where it is now and every highlight.
    if (!m_partialPaint && box == ClientRect()) {
        m_lastDragArea = {};
        m_highlighter.ResetRects();
    }
}

double Display::ScaleAt(int viewY) const {
    const BoardGeometry& g = Geometry();
    if (g.yNear <= g.yFar) return m_nearScale;
    // A dragged piece may be anywhere on the view; outside the board it keeps the edge's scale.
    const double t = std::clamp(g.ScreenFraction(viewY), 0.0, 1.0);
    double s = g.perspective.ScreenToRow(t);
    if (!(s >= 0)) s = 0;
    if (s > 1) s = 1;
    return m_farScale + (m_nearScale - m_farScale) * s;
}

void Display::Draw(plat::Canvas& dc, const plat::Rect& rect) {
    if (!m_skin || rect.IsEmpty()) return;
    plat::CanvasSave save(dc);
    dc.IntersectClip(rect);
    const plat::Rect clip = dc.ClipBox();
    if (clip.IsEmpty()) return;
    m_skin->images[BoardImageIndex()].DrawRop(dc, clip, clip);
    m_highlighter.DrawToDC(dc);

    const Board* board = m_document ? &m_document->GetBoard() : nullptr;
    if (!board) return;
    const bool dragging = m_dragged.IsValid();
    bool draggedDrawn = !dragging;
    auto drawDragged = [&] {
        DrawPiece(dc, m_draggedPos, board->At(m_dragged), m_draggedPos.y, clip, -1);
        draggedDrawn = true;
    };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Square square = BoardGeometry::SquareAtCell(c + 1, r + 1, m_turned);
            if (square == m_dragged) continue;
            const plat::Point centre = SquareToScreen(square);
            if (!draggedDrawn && centre.y > m_draggedPos.y) drawDragged();
            DrawPiece(dc, centre, PieceShownOn(*board, square), centre.y, clip, r);
        }
    }
    if (!draggedDrawn) drawDragged();
}

// A pending move shows its piece on the square it goes to, over nothing it takes.
Piece Display::PieceShownOn(const Board& board, Square square) const {
    if (m_pending.IsNull()) return board.At(square);
    if (square == m_pending.From()) return EmptyPiece;
    if (square == m_pending.To()) return board.At(m_pending.From());
    return board.At(square);
}

void Display::DrawPiece(plat::Canvas& dc, plat::Point pos, Piece piece, int viewY, const plat::Rect& clip,
                        int row) {
    CPieceSprite* sprite = GetPieceSprite(piece);
    if (!sprite) return;
    const bool dragged = row == -1;
    const BoardGeometry& g = Geometry();
    if (m_2d) {
        const int hw = g.playing.Width() * m_factor / 16, hh = g.playing.Height() * m_factor / 16;
        const plat::Rect target{pos.x - hw, pos.y - hh, pos.x + hw, pos.y + hh};
        if (!target.Union(target.Offset(2, 2)).Intersect(clip).IsEmpty()) sprite->Draw2D(dc, target, dragged);
        return;
    }
    const double scale = ScaleAt(viewY);
    const plat::Region* outline = &m_skin->outline;
    if (m_reflection)
        sprite->DrawReflection(dc, pos.x, pos.y + (dragged ? 2 : 0), scale, scale, clip, outline, row);
    if (m_shadow)
        sprite->DrawShadow(dc, pos.x - (dragged ? 2 : 0), pos.y - (dragged ? 2 : 0), scale, scale, clip,
                           outline, row);
    sprite->Draw3D(dc, pos.x, pos.y - (dragged ? 2 : 0), scale, scale, clip, row);
}

plat::Rect Display::DragArea(plat::Point newPos) const {
    const BoardGeometry& g = Geometry();
    if (m_2d) {
        const int w = g.playing.Width(), h = g.playing.Height();
        if (w <= 0 || h <= 0) return {};
        const int hw = w / 16, hh = h / 16;
        const int c0 = std::max(0, 8 * (newPos.x - hw - g.playing.left) / w - 1);
        const int c1 = std::min(8, 8 * (newPos.x + hw - g.playing.left) / w + 1);
        const int r0 = std::max(0, 8 * (newPos.y - hh - g.playing.top) / h - 1);
        const int r1 = std::min(8, 8 * (newPos.y + hh - g.playing.top) / h + 1);
        plat::Rect area{g.playing.left + c0 * (w / 8), g.playing.top + r0 * (h / 8),
                        g.playing.left + c1 * (w / 8), g.playing.top + r1 * (h / 8)};
        // Off the board the block is empty; the piece (and its shadow) still needs its own box.
        const plat::Rect piece{newPos.x - hw, newPos.y - hh, newPos.x + hw + 2, newPos.y + hh + 2};
        return area.Union(piece);
    }
    if (g.yNear <= g.yFar || !m_skin) return {};
    const Piece piece = m_draggedPiece;
    const CPieceSprite& measure = m_sprites[0];
    const double t = g.ScreenFraction(newPos.y);
    const double heightScale = (m_skin->farHeight + (m_skin->nearHeight - m_skin->farHeight) * t) / m_factor;
    plat::Rect area = measure.GetRect3D(newPos.x, newPos.y, heightScale, heightScale, m_reflection, m_shadow);
    // The piece really dragged, at the scale it is drawn with, with its lifts: taller pieces
    // and packs whose row heights differ from their piece scales leave no trails.
    if (const CPieceSprite* sprite = piece.IsEmpty() || piece.IsMarker()
                                         ? nullptr
                                         : &m_sprites[piece.Colour() * 6 + piece.Type() - 1]) {
        const double scale = ScaleAt(newPos.y);
        area = area.Union(sprite->GetRect3D(newPos.x, newPos.y - 2, scale, scale, false, false));
        if (m_reflection)
            area = area.Union(sprite->GetRect3D(newPos.x, newPos.y + 2, scale, scale, true, false));
        if (m_shadow)
            area = area.Union(sprite->GetRect3D(newPos.x - 2, newPos.y - 2, scale, scale, false, true));
    }
    return {area.left - 2, area.top - 4, area.right + 2, area.bottom + 2};
}
