#include "app/board/board_geometry.h"

#include <cmath>

namespace {

int Truncate(double v) {
    return static_cast<int>(v);
}

// The cell number (1 to 8) of a value in cell units plus one, or 0 when it lies off the board;
// NaN and infinities are off the board too, so nothing undefined reaches the conversion.
int CellOf(double v) {
    if (!(v >= 1.0 && v < 9.0)) return 0;
    return Truncate(v);
}

}  // namespace

void BoardGeometry::ScreenCell(Square square, bool turned, int& col, int& row) {
    col = square.File();
    row = square.Row();
    if (turned) {
        col = 9 - col;
        row = 9 - row;
    }
}

Square BoardGeometry::SquareAtCell(int col, int row, bool turned) {
    if (col < 1 || col > 8 || row < 1 || row > 8) return NoneSquare;
    if (turned) return Square::FromFileRank(9 - col, row, true);
    return Square::FromFileRank(col, row, false);
}

plat::Point BoardGeometry::SquareToScreen(Square square, bool turned, bool flat) const {
    int col = 0, row = 0;
    ScreenCell(square, turned, col, row);
    const double c = col - 0.5, d = row - 0.5;
    if (flat) {
        return {Truncate(playing.left + playing.Width() * c / 8),
                Truncate(playing.top + playing.Height() * d / 8)};
    }
    const double s = perspective.RowToScreen(d / 8);
    const double y = yFar + (yNear - yFar) * s;
    const double xl = LeftAt(s), xr = RightAt(s);
    return {Truncate(xl + c * (xr - xl) / 8), Truncate(y)};
}

Square BoardGeometry::ScreenToSquare(plat::Point point, bool turned, bool flat) const {
    int col = 0, row = 0;
    if (flat) {
        const int w = playing.Width(), h = playing.Height();
        if (w <= 0 || h <= 0) return NoneSquare;
        // Integer division truncating toward zero: less than a cell left of or above the area
        // still lands in the first column or row.
        col = 8 * (point.x - playing.left) / w + 1;
        row = 8 * (point.y - playing.top) / h + 1;
    } else {
        if (yNear <= yFar) return NoneSquare;
        const double t = ScreenFraction(point.y);
        row = CellOf(perspective.ScreenToRow(t) * 8 + 1);
        const double xl = LeftAt(t), xr = RightAt(t);
        if (row == 0 || !(xr > xl)) return NoneSquare;
        col = CellOf((point.x - xl) * 8 / (xr - xl) + 1);
    }
    if (col < 1 || col > 8 || row < 1 || row > 8) return NoneSquare;
    return SquareAtCell(col, row, turned);
}

plat::Rect BoardGeometry::CellRect2D(Square square, bool turned) const {
    int col = 0, row = 0;
    ScreenCell(square, turned, col, row);
    const double w = playing.Width(), h = playing.Height();
    return {Truncate(playing.left + (col - 1) * w / 8), Truncate(playing.top + (row - 1) * h / 8),
            Truncate(playing.left + col * w / 8), Truncate(playing.top + row * h / 8)};
}
