/*
 * Draws the plain window look from filled rectangles: one-pixel bevels, and a raised frame with a
 * title bar.
 */
#include "platform/wnd/plain_look.h"

namespace plat::plain {

void Bevel(Canvas& c, const Rect& r, bool sunken) {
    const Pixel tl = sunken ? kDark : kLight, br = sunken ? kLight : kDark;
    c.FillRect({r.left, r.top, r.right, r.top + 1}, tl);
    c.FillRect({r.left, r.top, r.left + 1, r.bottom}, tl);
    // Drawn last, so this colour takes the two corners both pairs share.
    c.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, br);
    c.FillRect({r.right - 1, r.top, r.right, r.bottom}, br);
}

void DrawFrame(Canvas& c, const Rect& r, std::string_view title) {
    c.FillRect(r, kFace);
    Bevel(c, r, false);
    c.FillRect({2, 2, r.right - 2, kTitleHeight}, kTitle);
    // Gives the caller back its text colour and background mode.
    CanvasSave save(c);
    c.SetBkMode(BkMode::Transparent);
    c.SetTextColor(kLight);
    c.DrawText(title, {6, 2, r.right - 2, kTitleHeight}, kTextLeft | kTextVCenter | kTextSingleLine);
}

}  // namespace plat::plain
