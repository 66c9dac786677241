#include "app/board/board_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default pack's numbers: a 448-pixel flat board and a trapezoid whose far rows are
// less than half as tall as the near ones.
BoardGeometry PackGeometry() {
    BoardGeometry g;
    g.playing = {28, 40, 476, 488};
    g.xFarLeft = 106;
    g.xFarRight = 398;
    g.xNearLeft = 37;
    g.xNearRight = 467;
    g.yFar = 196;
    g.yNear = 451;
    g.perspective.Set(0.445, 1.0);
    return g;
}

TEST(RowPerspective, InverseOverTheDepthForAnyRowHeights) {
    const double heights[][2] = {{0.445, 1.0}, {1.0, 1.0}, {2.0, 1.0}, {0.6, 1.0}};
    for (const auto& [farH, nearH] : heights) {
        RowPerspective p;
        p.Set(farH, nearH);
        EXPECT_DOUBLE_EQ(p.RowToScreen(0), 0);
        EXPECT_NEAR(p.RowToScreen(1), 1, 1e-12);
        for (int i = 0; i <= 64; ++i) {
            const double t = i / 64.0;
            EXPECT_NEAR(p.ScreenToRow(p.RowToScreen(t)), t, 1e-12) << farH << " " << nearH << " t " << t;
            if (farH == nearH) {
                EXPECT_DOUBLE_EQ(p.RowToScreen(t), t);
            }
        }
    }
}

TEST(RowPerspective, NoRealDepthFarAboveTheBoardIsNaNNotAGuess) {
    RowPerspective p;
    p.Set(0.445, 1.0);
    EXPECT_TRUE(std::isnan(p.ScreenToRow(-5.0)));
    EXPECT_LT(p.ScreenToRow(-0.1), 0);  // just above the far edge: a negative depth, off the board
}

TEST(BoardGeometry, EverySquareRoundTripsInBothViewsAndOrientations) {
    const BoardGeometry g = PackGeometry();
    for (int turned = 0; turned < 2; ++turned)
        for (int flat = 0; flat < 2; ++flat)
            for (int i = 0; i < 64; ++i) {
                const Square sq(i);
                const plat::Point p = g.SquareToScreen(sq, turned, flat);
                EXPECT_EQ(g.ScreenToSquare(p, turned, flat), sq)
                    << "square " << i << " turned " << turned << " flat " << flat;
            }
}

TEST(BoardGeometry, CornersAsSeenFromEachSide) {
    const BoardGeometry g = PackGeometry();
    // Whether the square is the bottom-left cell (or, with bottomLeft false, the top-right one).
    auto isCorner = [&](Square sq, bool turned, bool flat, bool bottomLeft) {
        const plat::Point p = g.SquareToScreen(sq, turned, flat);
        for (int i = 0; i < 64; ++i) {
            const plat::Point q = g.SquareToScreen(Square(i), turned, flat);
            if (bottomLeft ? (q.y > p.y || (q.y == p.y && q.x < p.x))
                           : (q.y < p.y || (q.y == p.y && q.x > p.x)))
                return false;
        }
        return true;
    };
    const Square a1 = ParseSquare("a1"), h8 = ParseSquare("h8");
    for (int flat = 0; flat < 2; ++flat) {
        EXPECT_TRUE(isCorner(a1, false, flat, true));
        EXPECT_TRUE(isCorner(h8, false, flat, false));
        EXPECT_TRUE(isCorner(a1, true, flat, false));
        EXPECT_TRUE(isCorner(h8, true, flat, true));
    }
}

TEST(BoardGeometry, PointsNearAndOffTheEdgesNeverGiveNaNOrAWrongSquare) {
    const BoardGeometry g = PackGeometry();
    const Square none = NoneSquare;
    struct Case {
        plat::Point p;
        bool flat;
        Square want;
    } cases[] = {
        {{25, 60}, true, ParseSquare("a8")},   // a few pixels left of the flat board: first column
        {{100, 37}, true, ParseSquare("b8")},  // a few above: first row
        {{28 - 56, 60}, true, none},           // a cell to the left
        {{476, 60}, true, none},               // the right edge itself
        {{100, 488}, true, none},              // the bottom edge
        {{250, 195}, false, none},             // just above the far edge
        {{250, -400}, false, none},            // where the row inverse has no real value
        {{250, -100000}, false, none},
        {{250, 451}, false, none},  // the near edge
        {{36, 450}, false, none},   // left of the near-left corner
        {{40, 450}, false, ParseSquare("a1")},
        {{2000000, 300}, false, none},
        {{-2000000, 300}, false, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.ScreenToSquare(c.p, false, c.flat), c.want)
            << c.p.x << "," << c.p.y << " flat " << c.flat;
    // Degenerate boards answer off the board.
    BoardGeometry flatZero;
    EXPECT_EQ(flatZero.ScreenToSquare({0, 0}, false, true), none);
    BoardGeometry level = PackGeometry();
    level.yNear = level.yFar;
    EXPECT_EQ(level.ScreenToSquare({250, 196}, false, false), none);
}

TEST(BoardGeometry, FlatCellsTileThePlayingArea) {
    const BoardGeometry g = PackGeometry();
    for (int turned = 0; turned < 2; ++turned)
        for (int i = 0; i < 64; ++i) {
            const plat::Rect cell = g.CellRect2D(Square(i), turned);
            EXPECT_EQ(cell.Width(), 56);
            EXPECT_EQ(cell.Height(), 56);
            // A flat piece is drawn one cell large around the centre: exactly onto its cell.
            const plat::Point centre = g.SquareToScreen(Square(i), turned, true);
            EXPECT_EQ((plat::Rect{centre.x - 28, centre.y - 28, centre.x + 28, centre.y + 28}), cell);
        }
    EXPECT_EQ(g.CellRect2D(ParseSquare("a8"), false), (plat::Rect{28, 40, 84, 96}));
    EXPECT_EQ(g.CellRect2D(ParseSquare("a8"), true), (plat::Rect{420, 432, 476, 488}));
}

}  // namespace
