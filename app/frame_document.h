#pragma once
// What the main window needs of the document that runs the game. The game controller implements
// it; until it is there, and in tests, smaller documents do. Commands the document takes itself
// (preferences, search limits, 2D/3D, skins, pause, hints) reach its command target before the
// frame sees them.
#include "app/game_commands.h"
#include "engine/board.h"
#include "platform/wnd/window.h"

class CMainFrame;

class FrameDocument {
public:
    virtual ~FrameDocument() = default;
    // Where the frame and its views route the commands the document takes: its command table.
    virtual plat::CommandTarget& Commands() = 0;
    // What the frame's own handlers call on the game.
    virtual GameCommands& Game() = 0;

    virtual const Board& GetBoard() const = 0;
    // The frame has made its views (the clock and the move list among them) and is about to
    // start the clock.
    virtual void AttachFrame(CMainFrame&) {}
    virtual void UpdateAllViews() = 0;
};
