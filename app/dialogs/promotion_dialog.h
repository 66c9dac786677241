#pragma once
// The promotion dialog: "promotew" or "promoteb", a plain script dialog whose radio buttons W1-W4
// (B1-B4) choose queen, rook, knight or bishop. Its result is not consulted, only the choice.
#include "platform/gfx/geometry.h"

namespace plat {
class Window;
}

// Runs it modally over the main window's face (origin: the face's top-left) and gives the id of
// the selected radio button, or a value below the first radio's id when none is selected.
int RunPromotionDialog(plat::Window& mainWindow, plat::Point faceOrigin, bool white);
