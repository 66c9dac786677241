/*
 * Draws the board being set up and turns clicks into piece placements. Create takes its rectangle
 * from a text line and keeps borrowed pointers to the board, the display and the dialog, which
 * must outlive the view. A left click is mapped to a cell and given to the dialog, after which the
 * view repaints from the board.
 */
#include "app/dialogs/setup_board_view.h"

#include <cstdio>

#include "app/board/display.h"
#include "app/board/piece_sprite.h"
#include "app/dialogs/game_position_dlg.h"

bool CSetupBoardView::Create(const char* line, Board* board, Display* view, CGamePositionDlg* dialog) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!line || std::sscanf(line, "%d %d %d %d", &left, &top, &right, &bottom) != 4) return false;
    // Below 8 pixels the division into eight cells would give a cell size of 0.
    if (right - left < 8 || bottom - top < 8) return false;
    m_rect = {left, top, right, bottom};
    m_board = board;
    m_view = view;
    m_dialog = dialog;
    m_face = dialog ? &dialog->GetFace() : nullptr;
    return dialog && plat::Window::Create(*dialog, m_rect, kId, "boardview");
}

bool CSetupBoardView::CellAt(plat::Size size, plat::Point point, int& file, int& row) {
    const int width = size.cx, height = size.cy;
    // Negative points are refused before the division, which rounds toward zero and would put x =
    // -1 in file 0.
    if (point.x < 0 || point.y < 0 || width <= 0 || height <= 0) return false;
    // Multiplying first keeps the precision: at width 100, x = 99 gives 7, while x = 100 gives 8
    // and fails the range test.
    file = point.x * 8 / width;
    row = point.y * 8 / height;
    return file >= 0 && file < 8 && row >= 0 && row < 8;
}

void CSetupBoardView::OnPaint(plat::Canvas& dc) {
    const int width = m_rect.Width(), height = m_rect.Height();
    // Copies the part of the dialog's face under the view, so the pieces sit on the skin's own
    // board.
    if (m_face) m_face->DrawRop(dc, {0, 0, width, height}, m_rect);
    if (!m_board || !m_view) return;
    const int cellWidth = width / 8, cellHeight = height / 8;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            // The loops count from 0 but files and ranks from 1.
            const Piece piece = m_board->At(Square::FromFileRank(i + 1, j + 1, false));
            if (piece.IsEmpty() || piece.IsMarker()) continue;
            if (const CPieceSprite* sprite = m_view->GetPieceSprite(piece))
                sprite->Draw2D(dc, {i * cellWidth, j * cellHeight, (i + 1) * cellWidth, (j + 1) * cellHeight},
                               false);
        }
    }
}

void CSetupBoardView::OnMouseUp(const plat::InputEvent& e) {
    if (e.button != plat::MouseButton::Left || !m_dialog) return;
    int file = 0, row = 0;
    if (!CellAt({m_rect.Width(), m_rect.Height()}, e.pos, file, row)) return;
    m_dialog->PlacePiece(file, row);
    RedrawNow();
}
