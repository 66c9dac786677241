#pragma once
// What the main window and its small views need of the board view. The board view of the game
// implements it; until it is there, a picture of the board stands in.
#include <string_view>

#include "engine/primitives.h"
#include "platform/gfx/canvas.h"
#include "platform/wnd/window.h"

class FrameDocument;

class FrameBoardView {
public:
    virtual ~FrameBoardView() = default;
    // The view's window, a child of the frame.
    virtual plat::Window& ViewWindow() = 0;
    virtual void SetTurned(bool turned) = 0;
    // Rereads the visual-effect settings (the pieces' shadows, reflections, stretching).
    virtual void LoadVisualFx(bool reload) = 0;
    // The piece's 2D picture into cell (the captured-pieces strip and the move list use it).
    virtual void DrawPiece2D(plat::Canvas& canvas, Piece piece, const plat::Rect& cell) = 0;
};

// Builds the board view from the rest of a `display` line ("x y factor name") as a child of
// frame, placed from origin; null when it cannot be made.
class BoardViewFactory {
public:
    virtual ~BoardViewFactory() = default;
    virtual FrameBoardView* CreateBoardView(plat::Window& frame, FrameDocument& document,
                                            std::string_view line, plat::Point origin) = 0;
};
