/*
 * Turns a logged move into a line of the move list and paints the lines over the skin's face. The
 * lines are made first, by MoveListLineFor; DrawMoveList then asks the scroll model where each one
 * lies and stops at the first line below the view. Nothing is kept between calls.
 */
#include "app/log_drawing.h"

#include <algorithm>

namespace {
constexpr int kIconLeft = 20;
constexpr int kTextGap = 5;
}  // namespace

MoveListLine MoveListLineFor(const DetailedMove& move) {
    MoveListLine line{move.MovedPiece().Code(), move.ToText()};
    if (move.GetKind() == KIND_PROMOTION) {
        // find gives npos when the text has no '=', and erase throws for a position past the end;
        // the min turns that case into erasing nothing. "e7-e8=Q" becomes "e7-e8".
        line.text.erase(std::min(line.text.find('='), line.text.size()));
        line.promotion = Piece::Make(move.Promotion(), move.MovedPiece().Colour()).Code();
    }
    return line;
}

plat::Rect MoveListIconSquare(const LogScrollModel& scroll, int index) {
    const int side = scroll.LineHeight() - 1;
    return plat::Rect::FromSize(kIconLeft, scroll.LineTop(index), side, side);
}

void DrawMoveList(plat::Canvas& canvas, const MoveListLook& look, const LogScrollModel& scroll,
                  const std::vector<MoveListLine>& lines) {
    plat::CanvasSave save(canvas);
    const plat::Rect& faceRect = look.faceRect;
    canvas.IntersectClip(plat::Rect::FromSize(0, 0, faceRect.Width(), faceRect.Height()));
    if (look.face)
        canvas.BitBlt(0, 0, faceRect.Width(), faceRect.Height(), *look.face, faceRect.left, faceRect.top);
    for (int i = scroll.FirstLine(); i < int(lines.size()); ++i) {
        const plat::Rect square = MoveListIconSquare(scroll, i);
        if (square.top >= faceRect.Height()) break;  // the rest lies below the view
        if (look.drawIcon) look.drawIcon(canvas, lines[i].piece, square);
        const int textLeft = square.right + kTextGap;
        if (look.font) look.font->DrawText(textLeft, square.top, lines[i].text, canvas);
        if (lines[i].promotion && look.drawIcon && look.font) {
            // The width is pitch times characters. With a pitch of 8, five characters and a square
            // ending at 40, the text starts at 45 and the second icon at 45 + 40 + 5 = 90.
            const int after = textLeft + look.font->Pitch() * int(lines[i].text.size()) + kTextGap;
            look.drawIcon(canvas, lines[i].promotion, square.Offset(after - square.left, 0));
        }
    }
    if (look.thumb) {
        const plat::Rect thumb = scroll.Thumb();
        canvas.BitBlt(thumb.left, thumb.top, thumb.Width(), thumb.Height(), *look.thumb, 0, 0);
    }
}
