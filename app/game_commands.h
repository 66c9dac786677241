#pragma once
// What the main window's own handlers call on the game directly: the steps that its exit, undo,
// redo, new-game and file buttons chain, after passing the busy guard once for the whole chain.
// The document implements it; the main window's tests give a recording stand-in.
#include <string>

class GameCommands {
public:
    virtual ~GameCommands() = default;

    // The busy guard: when a search is running it is stopped, the command is posted to the main
    // window again and true is returned; the caller then returns and the command comes back once
    // the search has unwound.
    virtual bool PassGuard(int id) = 0;
    // After a guarded command of the main window is done (a dialog cancelled, say): the engine is
    // started when the game is against the computer, not over, and the engine's colour is to move.
    virtual void ResumeTurn() = 0;
    // True in a network game, after telling the user so.
    virtual bool RefuseInNetworkGame() = 0;
    virtual void Disconnect() = 0;

    virtual void OnLoadBoard() = 0;
    virtual void OnSaveBoard() = 0;
    // A position file chosen in the open-file dialog opening in folder.
    virtual void LoadBoardFile(const std::string& /*folder*/) {}
    // One ply back (forward); 0 when there was nothing to undo (redo).
    virtual int OnTakeBack() = 0;
    virtual int OnForward() = 0;
    virtual void OnGiveHint() = 0;
    virtual void OnRotateBoard() = 0;

    // The new-game dialog's choices.
    virtual void SetGameMode(int mode) = 0;  // a GameMode
    virtual void OnNewGame() = 0;
    virtual void OnComputerPlaysWhite() = 0;
    virtual void OnConnect() = 0;
    // Once the main window is built, before the clock starts: both sides' time controls afresh.
    virtual void ResetTimeControls() = 0;
};
