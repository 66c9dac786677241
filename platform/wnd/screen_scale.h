#pragma once
// How the desktop the program lays out fills the screen it is shown on. The
// program's face has a fixed size; on a screen at least twice as large the
// desktop is shown at the largest whole factor that fits (crisp pixels), on
// any other screen, larger or smaller than the face, it is fitted smoothly
// (one ratio for both axes). Either way the desktop is as large as the screen
// divided by the ratio, so it still covers the screen and the face stays
// centred on it. Everything above the back-end works in desktop coordinates;
// only the back-end sees screen pixels.

#include "platform/gfx/geometry.h"

namespace plat {

struct ScaleSetting {
    enum class Mode { Auto, Fit, Whole };
    Mode mode = Mode::Auto;
    int factor = 1;  // with Whole
    friend bool operator==(const ScaleSetting&, const ScaleSetting&) = default;
};

// "auto", "fit" or a whole factor from 1 to 16; false when text is none of them.
bool ParseScaleSetting(const char* text, ScaleSetting& out);

// screen = desktop * num / den on both axes (up to the rounding of the desktop's size).
struct ScreenScale {
    Size screen;
    Size desktop;
    int num = 1;
    int den = 1;

    bool IsIdentity() const { return num == den; }
    // A whole factor shows each desktop pixel as a square block; any other ratio is smoothed.
    bool IsWhole() const { return num % den == 0; }
    // The desktop pixel under a screen point (points off the screen map linearly too,
    // as drags that leave the window report them).
    Point ToDesktop(Point screen) const;
    // The screen pixels that show anything of the desktop rectangle rect, clipped to the screen.
    Rect ToScreen(const Rect& rect) const;
};

// The scale for a screen, the program's face and the user's setting.
ScreenScale ChooseScreenScale(Size screen, Size face, ScaleSetting setting = {});

}  // namespace plat
