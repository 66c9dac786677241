#pragma once
// The turn cycle's state, in one place: whose move the board takes, how many of the document's
// searches are on the stack, which guarded command came last, and whether an ID_GO is queued.
//
// Re-entrancy. Everything runs on the interface thread, but a search dispatches one message after
// every move it searches, so the document's handlers run nested inside the engine's move (OnGo),
// thinking on the user's time (OnPonder) and the hint searches. The rules that keep this sound:
// - A guarded command notes itself as the last command and passes the busy guard. While any
//   search runs, the guard stops it and posts the last command again instead of running it; the
//   search count stays up until the search has returned, so every guarded command dispatched
//   before then waits too, and each runs once, with no search below it.
// - The search that was stopped returns a stopped result. When the last command is no longer
//   ID_GO, another command has taken over and the search's move is not played.
// - An unguarded command runs at once, nested. The user's drop is the one exception with a search
//   below it: the search is stopped and the move posted again, and meanwhile the board takes no
//   other drop (the turn is Other), so the move lands on the history after the search's entries
//   have gone.
// - At most one ID_GO is queued at a time; a guard that stops the engine's own search for ID_GO
//   re-posts it and keeps it marked as queued.
#include "app/chess_command_ids.h"

class TurnCycle {
public:
    enum class Turn {
        User,   // the board takes a person's drop
        Other,  // the engine or the remote player moves, or a drop waits for a search to unwind
        Over,   // the game has ended: no drop until a new game, a take-back or a loaded position
    };
    Turn GetTurn() const { return m_bGameOver ? Turn::Over : m_bHumanToMove ? Turn::User : Turn::Other; }

    bool IsHumanToMove() const { return m_bHumanToMove != 0; }
    void SetHumanToMove(bool on) { m_bHumanToMove = on ? 1 : 0; }
    // A move was made on the board: the turn goes to the other side.
    void PassTurn() { m_bHumanToMove = m_bHumanToMove ? 0 : 1; }
    bool IsGameOver() const { return m_bGameOver; }
    // The game has ended: nobody is to move.
    void EndGame() {
        m_bGameOver = true;
        m_bHumanToMove = 0;
    }
    // After a take-back: over only when the game stays decided whatever the position.
    void SetGameOver(bool over) { m_bGameOver = over; }
    // A fresh game: the user to move, no guarded command yet.
    void Restart() {
        m_bHumanToMove = 1;
        m_bGameOver = false;
        m_nLastCommand = ID_NO_COMMAND;
    }

    void BeginSearch() { ++m_nSearches; }
    void EndSearch() { --m_nSearches; }
    bool IsSearching() const { return m_nSearches > 0; }

    void EnterGuarded(int id) { m_nLastCommand = id; }
    int LastCommand() const { return m_nLastCommand; }

    bool IsGoQueued() const { return m_bGoQueued; }
    void SetGoQueued(bool queued) { m_bGoQueued = queued; }

private:
    int m_nSearches = 0;  // the document's searches on the stack
    int m_bHumanToMove = 1;
    bool m_bGameOver = false;
    int m_nLastCommand = ID_NO_COMMAND;  // what the busy guard posts again
    bool m_bGoQueued = false;
};
