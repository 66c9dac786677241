#pragma once
// What the main window needs of the document that runs the game. The game controller implements
// it; until it is there, and in tests, smaller documents do. Commands the document takes itself
// (preferences, search limits, 2D/3D, skins, pause, hints) reach its command target before the
// frame sees them.
#include <string>

#include "engine/board.h"
#include "platform/wnd/window.h"

class CMainFrame;

class FrameDocument {
public:
    virtual ~FrameDocument() = default;
    // Where the frame and its views route the commands the document takes: its command table.
    virtual plat::CommandTarget& Commands() = 0;
    virtual const Board& GetBoard() const = 0;
    // The frame has made its views (the clock and the move list among them) and is about to
    // start the clock.
    virtual void AttachFrame(CMainFrame&) {}

    // The busy guard: when a search is running it is stopped, the command is posted to the main
    // window again and true is returned; the caller then returns and the command comes back once
    // the search has unwound.
    virtual bool PassBusyGuard(int commandId) = 0;
    // True in a network game, after telling the user so.
    virtual bool RefuseInNetworkGame() = 0;
    virtual void Disconnect() = 0;

    virtual void OnLoadBoard() = 0;
    virtual void OnSaveBoard() = 0;
    // A position file chosen in the open-file dialog opening in folder.
    virtual void LoadBoardFile(const std::string& /*folder*/) {}
    // One ply back; 0 when there was nothing to undo (the document says so).
    virtual int OnTakeBack() = 0;
    virtual int OnForward() = 0;
    virtual void OnGiveHint() = 0;
    virtual void OnRotateBoard() = 0;
    // Starts the engine when the game is against the computer, not over, and the engine's colour
    // is to move; nothing otherwise.
    virtual void StartEngineIfItsTurn() = 0;

    // The new-game dialog's choices.
    virtual void SetHumanToMove(bool on) = 0;
    virtual void SetGameMode(int mode) = 0;  // a GameMode
    virtual void OnNewGame() = 0;
    virtual void OnComputerPlaysWhite() = 0;
    virtual void OnConnect() = 0;
    virtual void UpdateAllViews() = 0;
    // Once the main window is built, before the clock starts: both sides' time controls afresh.
    virtual void ResetTimeControls() = 0;
};
