// The busy guard: a guarded command that arrives while a search runs stops it and runs again
// from the main window's queue once the search has unwound.
#include "app/chess.h"

// Busy while any search is on the stack, not only this document's own: a hint search nested in
// it shares the engine's tables, and the command must wait for all of them.
bool Chess::IsThinking() const {
    return m_turn.IsSearching() || SearchEngine::ActiveSearches() > 0;
}

bool Chess::StopThinking() {
    if (!IsThinking()) return false;
    // The flag stays up until the search has returned: a second guarded command dispatched
    // before then must not run nested either.
    m_pEngine->Abort();
    if (m_turn.LastCommand() == ID_GO) m_turn.SetGoQueued(true);
    if (m_pFrame)
        m_pFrame->PostCommand(m_turn.LastCommand());
    else if (m_pView)
        m_pView->PostCommand(m_turn.LastCommand());
    return true;
}

// The command table is the one place that says which commands wait for a search: a handler that
// passes the guard with an id the table does not mark guarded runs at once, nested in the search.
bool Chess::PassGuard(int id) {
    if (!IsGuardedCommand(id)) return false;
    m_turn.EnterGuarded(id);
    return StopThinking();
}
