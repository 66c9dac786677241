// The document's commands besides the moves themselves: taking moves back and replaying them,
// the search limits, the preferences, the skins, the clock and the board's look.
#include "app/chess.h"
#include "app/game_moves.h"
#include "app/options.h"
#include "engine/game_history.h"
#include "engine/movegen.h"

namespace {
constexpr int kDialogOk = 1;
constexpr int kSkinsChosen = 1;
// The preferences dialog keeps what it was given for every result but this one (an Escape that
// reached the dialog window itself).
constexpr int kPreferencesEscaped = 0;
}  // namespace

void Chess::ForgetSearches() {
    m_result.Clear();
    m_ponderMove.Reset();
    m_ponderResult.Clear();
}

void Chess::ShowTurn() {
    if (m_pFrame) {
        const int side = GetSideToMove();
        const int kind = IsUserSide(side)              ? PLAYER_LOCAL
                         : m_nGameMode == MODE_NETWORK ? PLAYER_NETWORK
                                                       : PLAYER_COMPUTER;
        // A network game that has ended has no opponent left to wait for: the user is shown.
        if (m_nGameMode == MODE_NETWORK && m_turn.IsGameOver())
            m_pFrame->SetPlayerIndicator(OwnColour(), PLAYER_LOCAL);
        else
            m_pFrame->SetPlayerIndicator(side, kind);
    }
    ShowMoveCount();
}

// ---- take back and replay -------------------------------------------------------------------

int Chess::OnTakeBack() {
    if (PassGuard(ID_TAKE_BACK)) return 1;
    const LoggedMove* last = m_pLog->GetLastEntry();
    if (!last) {
        ShowMessage("Нечего отменять");
        EnsureSomeoneToMove();
        return 0;
    }
    CancelHint();
    const UndoMove undo = *last;
    m_board.UnmakeMove(undo);
    m_pLog->StepBack();  // the move stays in the log, to be replayed
    g_pGameHistory->Pop();
    if (const LoggedMove* before = m_pLog->GetLastEntry()) {
        m_move = *before;
        m_szSan = before->GetText();
    } else {
        m_move.Reset();
        m_szSan.clear();
    }
    ForgetSearches();
    // A mate or a draw is undone with the move that made it; a fallen flag is not: that game is
    // lost on time whichever position the record shows.
    m_turn.SetGameOver(m_pClock && m_pClock->HasExpired());
    if (m_pView) m_pView->UpdateAllViews();
    // The time-control states and the used times are not rewound.
    if (m_pClock && !m_turn.IsGameOver()) m_pClock->SwitchTo(GetSideToMove());
    // Whose turn it is follows from the position, not from the turn before: in a game of two
    // players a single ply back leaves the board taking moves, and against the engine its colour
    // to move starts it.
    EnsureSomeoneToMove();
    ShowTurn();
    return 1;
}

int Chess::OnForward() {
    if (PassGuard(ID_FORWARD)) return 1;
    if (!m_pLog->StepForward()) {
        EnsureSomeoneToMove();
        return 0;
    }
    const UndoMove redo = *m_pLog->GetLastEntry();
    // The log's tail was made from this very position; a board changed under it is not replayed.
    if (!IsLegal(m_board, redo)) {
        m_pLog->StepBack();
        EnsureSomeoneToMove();
        return 0;
    }
    CancelHint();
    ForgetSearches();
    m_move = redo;
    ApplyMove(redo, nullptr, false);  // made, pushed and time-controlled, not logged again
    // Replaying into a finished position ends the game as playing the move did.
    if (!m_turn.IsGameOver()) AnnounceEndAfterEngineMove();
    EnsureSomeoneToMove();
    ShowTurn();
    return 1;
}

// ---- options and skins ----------------------------------------------------------------------

void Chess::OnSearchLimits() {
    if (PassGuard(ID_SEARCH_LIMITS)) return;
    if (g_pOptions && m_pFrame) {
        SearchLimit primary = g_pOptions->GetSearchLimit(0);
        SearchLimit secondary = g_pOptions->GetSearchLimit(1);
        // Only OK takes the limits: a dialog that could not be shown or was escaped must not
        // restart both sides' time controls.
        if (m_pFrame->RunSearchLimitsDialog(primary, secondary) == kDialogOk) {
            g_pOptions->SetSearchLimit(primary, 0);
            // A second period follows only the N-moves-in-M-minutes kind.
            if (primary.GetType() != LIMIT_TOURNAMENT) secondary.SetType(LIMIT_NONE);
            g_pOptions->SetSearchLimit(secondary, 1);
            ResetTimeControls();
        }
    }
    // The engine's search this command stopped starts again, under whichever limit now holds.
    EnsureSomeoneToMove();
}

void Chess::OnPreferences() {
    if (!g_pOptions || !m_pFrame) return;
    OptionFlags flags = g_pOptions->GetPreferences();
    if (m_pFrame->RunPreferencesDialog(flags) != kPreferencesEscaped) g_pOptions->SetPreferences(flags);
}

void Chess::OnSkins() {
    if (!m_pFrame) return;
    SkinChoice choice;
    if (m_pFrame->RunSkinsDialog(choice) != kSkinsChosen || !m_pView) return;
    if (m_hintHost.notifier) m_hintHost.notifier->BeginWait();
    m_pView->LoadSkins(choice);
    m_pView->UpdateAllViews();
    if (m_hintHost.notifier) m_hintHost.notifier->EndWait();
}

// ---- the clock ------------------------------------------------------------------------------

void Chess::OnPauseClock() {
    if (!m_pClock) return;
    // A finished game's clock stays stopped: resuming it would count time for nobody.
    if (m_turn.IsGameOver()) {
        ShowMessage("Часы Остановлены");
        return;
    }
    const bool running = m_pClock->IsRunning();
    ShowMessage(running ? "Часы Остановлены" : "Часы Запущены");
    if (running)
        m_pClock->Pause();
    else
        m_pClock->Resume();
}

void Chess::OnResumeClock() {
    if (m_pClock && !m_turn.IsGameOver()) m_pClock->Resume();
}

void Chess::OnResetClock() {
    if (PassGuard(ID_RESET_CLOCK)) return;
    if (m_pClock) {
        m_pClock->Reset();
        if (m_turn.IsGameOver()) m_pClock->Stop();
    }
    EnsureSomeoneToMove();
}

// ---- the board's look -----------------------------------------------------------------------

void Chess::OnToggle3D() {
    if (!m_pView) return;
    m_pView->ToggleView();
    if (m_pFrame) m_pFrame->ShowChatWindow(!m_pView->Is2D());
    m_pView->UpdateAllViews();
}

void Chess::OnRotateBoard() {
    if (!m_pView) return;
    m_pView->SetTurned(!m_pView->IsTurned());
    m_pView->UpdateAllViews();
}

// ---- commands no control issues -------------------------------------------------------------

void Chess::OnChangeSide() {
    if (PassGuard(ID_CHANGE_SIDE)) return;
    // Passing the move while in check would leave a king to be taken.
    if (!m_turn.IsGameOver() && m_board.NotInCheck()) {
        CancelHint();
        m_board.SetSide(m_board.Opponent());
        // A double step can be answered only by the move right after it.
        m_board.SetEnPassantSquare(WHITE, Square());
        m_board.SetEnPassantSquare(BLACK, Square());
        m_board.Rebuild();
        // The moves so far no longer lead to this position, so taking one back would corrupt the
        // board: the record starts again here.
        delete g_pGameHistory;
        g_pGameHistory = new GameHistory();
        m_pLog->Clear();
        m_move.Reset();
        m_szSan.clear();
        ForgetSearches();
        if (m_pView) m_pView->UpdateAllViews();
        if (m_pClock) m_pClock->SwitchTo(GetSideToMove());
        ShowTurn();
    }
    EnsureSomeoneToMove();
}

void Chess::OnShowGameMoves() {
    if (m_pFrame) m_pFrame->RunGameMovesDialog(GameMovesLines(*m_pLog));
}
