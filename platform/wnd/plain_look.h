#pragma once
// The look of the program's own plain windows (message boxes, pickers): a grey
// face with bevelled edges, a dark blue title strip and black ink.

#include "platform/gfx/canvas.h"

namespace plat::plain {

constexpr Pixel kFace = Rgb(212, 208, 200);
constexpr Pixel kTitle = Rgb(10, 36, 106);
constexpr Pixel kLight = Rgb(255, 255, 255);
constexpr Pixel kShadow = Rgb(128, 128, 128);
constexpr Pixel kDark = Rgb(64, 64, 64);
constexpr Pixel kInk = Rgb(0, 0, 0);
constexpr int kTitleHeight = 20;
constexpr int kButtonW = 75;
constexpr int kButtonH = 23;

// A one-pixel edge: raised (light above and left) or sunken.
void Bevel(Canvas& canvas, const Rect& rect, bool sunken);

// The face with its raised edge and the title strip with the title in it.
void DrawFrame(Canvas& canvas, const Rect& client, std::string_view title);

}  // namespace plat::plain
