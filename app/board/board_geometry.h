#pragma once
// Where the squares lie in the board view: the flat board's playing rectangle and the
// perspective board's trapezoid, seen from White's side or turned. Mapping a square to the
// view gives its centre; mapping a view point back gives the square under it, or none for a
// point off the board, with every degenerate or far-off input answered as off the board.

#include "app/board/row_perspective.h"
#include "engine/primitives.h"
#include "platform/gfx/geometry.h"

struct BoardGeometry {
    // The flat board's playing area, view pixels.
    plat::Rect playing;
    // The perspective board's playing area: far edge at yFar, near edge at yNear.
    int xFarLeft = 0;
    int xFarRight = 0;
    int xNearLeft = 0;
    int xNearRight = 0;
    int yFar = 0;
    int yNear = 0;
    RowPerspective perspective;

    // Screen column and row (1 to 8, left to right, far/top to near/bottom) of a square.
    static void ScreenCell(Square square, bool turned, int& col, int& row);
    // The square shown in screen column col and row (1 to 8).
    static Square SquareAtCell(int col, int row, bool turned);

    // The square's centre, truncated toward zero.
    plat::Point SquareToScreen(Square square, bool turned, bool flat) const;
    Square ScreenToSquare(plat::Point point, bool turned, bool flat) const;
    // The flat board's cell of a square, its edges truncated toward zero.
    plat::Rect CellRect2D(Square square, bool turned) const;

    // The perspective board's row edges at screen fraction s.
    double LeftAt(double s) const { return xFarLeft * (1 - s) + xNearLeft * s; }
    double RightAt(double s) const { return xFarRight * (1 - s) + xNearRight * s; }
    // Screen fraction of a view y, 0 at the far edge and 1 at the near edge.
    double ScreenFraction(double y) const { return (y - yFar) / double(yNear - yFar); }
};
