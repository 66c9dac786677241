// The busy guard: a guarded command that arrives while a search runs stops it and runs again
// from the main window's queue once the search has unwound.
#include <algorithm>
#include <iterator>

#include "app/chess.h"
#include "app/main_window_ids.h"

namespace {
// The document's guarded commands, and the main window's that pass the guard as one (exit,
// undo, redo and new game, which chain several document steps).
// clang-format off
constexpr int kGuarded[] = {
    ID_GO, ID_PONDER, ID_LOSS_ON_TIME, ID_NEW_GAME, ID_COMPUTER_PLAYS_WHITE,
    ID_TAKE_BACK, ID_FORWARD, ID_ACCEPT_HINT, ID_SEARCH_LIMITS, ID_CHANGE_SIDE, ID_RESET_CLOCK,
    ID_LOAD_BOARD, ID_SAVE_BOARD, ID_LOAD_GAME_RECORD, ID_SAVE_GAME_RECORD, ID_POSITION_CENTRE, MainWindow::ID_PROBLEMS,
    ID_CONNECT,
    MainWindow::ID_EXIT, MainWindow::ID_UNDO_MOVE, MainWindow::ID_REDO_MOVE, MainWindow::ID_NEW_GAME,
};
// clang-format on
}  // namespace

bool Chess::IsGuardedCommand(int id) {
    return std::find(std::begin(kGuarded), std::end(kGuarded), id) != std::end(kGuarded);
}

// Busy while any search is on the stack, not only this document's own: a hint search nested in
// it shares the engine's tables, and the command must wait for all of them.
bool Chess::IsThinking() const {
    return m_bThinking > 0 || SearchEngine::ActiveSearches() > 0;
}

bool Chess::StopThinking() {
    if (!IsThinking()) return false;
    // The flag stays up until the search has returned: a second guarded command dispatched
    // before then must not run nested either.
    m_pEngine->Abort();
    if (m_nLastCommand == ID_GO) m_bGoPending = true;
    if (m_pFrame)
        m_pFrame->PostCommand(m_nLastCommand);
    else if (m_pView)
        m_pView->PostCommand(m_nLastCommand);
    return true;
}

// The table above is the one place that says which commands wait for a search: a handler that
// passes the guard with an id the table does not list runs at once, nested in the search.
bool Chess::PassGuard(int id) {
    if (!IsGuardedCommand(id)) return false;
    m_nLastCommand = id;
    return StopThinking();
}
