#pragma once
// What the move list paints, apart from its window: the face under the view, one line per
// entry from the first line shown (the moving piece's icon, then the move's long text in the
// digit font), and the scroll bar's thumb.
#include <functional>
#include <string>
#include <vector>

#include "app/log_scroll.h"
#include "engine/move.h"
#include "platform/gfx/canvas.h"
#include "skinui/digit_font.h"

struct MoveListLine {
    int piece = 0;      // the moving piece's code
    std::string text;   // the move's long text
    int promotion = 0;  // the code of the piece a pawn becomes, drawn after the text; 0 for none
};

// The line of a logged move. The digit font has no glyphs for the equals sign and the piece
// letters, so a promotion's new piece is shown by its icon instead of "=Q".
MoveListLine MoveListLineFor(const DetailedMove& move);

// Draws a piece's small picture into a square.
using PieceIconDrawer = std::function<void(plat::Canvas&, int piece, const plat::Rect& square)>;

struct MoveListLook {
    const plat::Surface* face = nullptr;  // the main window's face; the view's part lies at faceRect
    plat::Rect faceRect;
    const CDigitFont* font = nullptr;
    const plat::Surface* thumb = nullptr;
    PieceIconDrawer drawIcon;
};

// The icon's square of an entry's line: at x 20, one pixel less than the line is high.
plat::Rect MoveListIconSquare(const LogScrollModel& scroll, int index);

void DrawMoveList(plat::Canvas& canvas, const MoveListLook& look, const LogScrollModel& scroll,
                  const std::vector<MoveListLine>& lines);
