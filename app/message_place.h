#pragma once
// Where the fading message box stands: at its own place over the board, unless a window that
// stays open beside the game (the chat window over the perspective board) covers part of it;
// then straight below or above that window, whichever is nearer and inside the face, so that
// the whole line can be read.
#include <vector>

#include "platform/gfx/geometry.h"

// box: the box at its own place; covers: the open windows it must not go under; face: the
// main window's face, which the box stays inside. Gives how far the box moves down (negative:
// up); 0 when its own place is clear or no clear place is found.
int MessageBoxShift(const plat::Rect& box, const std::vector<plat::Rect>& covers, const plat::Rect& face);
