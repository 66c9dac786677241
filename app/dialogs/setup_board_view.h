#pragma once
// The set-up dialog's mini board: the dialog's face under it, the edited position drawn with the
// board view's flat piece sprites (rank 8 at the top whatever the main board shows), and a click
// that places the palette's piece on the square under it.
#include "engine/board.h"
#include "platform/wnd/window.h"

class CGamePositionDlg;
class CSkinImage;
class Display;

class CSetupBoardView : public plat::Window {
public:
    static constexpr int kId = 101;

    // Reads "left top right bottom" from line and creates the view there in the dialog; false
    // when the line does not hold four numbers or the window cannot be made.
    bool Create(const char* line, Board* board, Display* view, CGamePositionDlg* dialog);

    const plat::Rect& GetViewRect() const { return m_rect; }
    // The file (0 to 7, a to h) and row (0 to 7 from the top) under a point of a view of that
    // size; false outside the squares (the right and bottom edges among them).
    static bool CellAt(plat::Size size, plat::Point point, int& file, int& row);

protected:
    void OnPaint(plat::Canvas& dc) override;
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnMouseUp(const plat::InputEvent& e) override;

private:
    plat::Rect m_rect;  // in the dialog's coordinates, which are the face's
    const CSkinImage* m_face = nullptr;
    Display* m_view = nullptr;
    Board* m_board = nullptr;
    CGamePositionDlg* m_dialog = nullptr;
};
