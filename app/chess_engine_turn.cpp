// The engine's turn: a book move or a search on the interface thread, and thinking on the
// user's time.
#include "app/chess.h"
#include "app/options.h"
#include "engine/game_history.h"
#include "engine/opening_book.h"

namespace {
constexpr int kPonderPlies = 20;
}  // namespace

void Chess::Think(const Board& board, const TimeControlState& state, bool ponder, SearchResult& result,
                  Move& outMove) {
    m_turn.BeginSearch();
    // Handlers run inside the search; one of them may put another game on the board (an offer
    // taken meanwhile). What was found for the position before belongs to no position now.
    const uint64_t stamp = PositionStamp();
    Move move;
    if (g_pOptions && g_pOptions->GetUseBook() && m_bBookAllowed && m_pBook) move = m_pBook->Probe(board);
    if (!move.IsNull()) {
        // A book move: no search ran, so nothing of an earlier line may be taken for this one.
        result.Clear();
        result.code = board.NotInCheck() ? RESULT_NORMAL : RESULT_BOOK_IN_CHECK;
    } else {
        if (m_pClock) m_pClock->StopTicking();
        // The line found on the user's time is worth reusing only when the user played the move
        // it starts with; the search then starts one iteration short of where pondering got.
        const bool thinkWhenIdle = g_pOptions && g_pOptions->GetThinkWhenIdle();
        const HistoryEntry* last =
            g_pGameHistory->GetCount() > 0 ? &g_pGameHistory->At(g_pGameHistory->GetCount() - 1) : nullptr;
        const bool reuse = !ponder && !m_turn.IsHumanToMove() && thinkWhenIdle && last &&
                           !m_ponderMove.IsNull() && MoveEquals(last->move, m_ponderMove) &&
                           MoveEquals(m_ponderResult.line[0], m_ponderMove);
        if (reuse) result = m_ponderResult;
        move = m_pEngine->Think(board, *g_pGameHistory, state.Limit(), ponder, result, m_ponderMove, reuse);
        if (m_pClock) m_pClock->StartTicking();
    }
    if (PositionStamp() != stamp) {
        outMove = Move();
        m_turn.EndSearch();
        return;
    }
    // Whatever the search or the book gave, only a legal move leaves here.
    if (!move.IsNull() && !IsLegal(board, move)) move = Move();
    outMove = move;
    if (ponder) {
        if (move.IsNull())
            m_ponderMove.Reset();
        else
            m_ponderMove = DetailedMove(board, move);
        m_ponderResult = result;
    } else if (!move.IsNull()) {
        m_move = UndoMove(board, move);
    }
    m_turn.EndSearch();
}

uint64_t Chess::PositionStamp() const {
    return uint64_t(g_pGameHistory->GetCount()) << 32 | m_board.Hash();
}

void Chess::OnGo() {
    m_turn.SetGoQueued(false);
    if (PassGuard(ID_GO)) return;
    // A stale request (the position or the mode changed since it was posted) is dropped: the
    // engine never moves for a person, nor after the game has ended.
    if (m_nGameMode != MODE_VS_COMPUTER || m_turn.IsGameOver() || GetSideToMove() != m_nEngineColour) {
        EnsureSomeoneToMove();
        return;
    }
    m_turn.SetHumanToMove(false);
    if (m_pFrame) m_pFrame->SetBlink(true);
    Move move;
    const uint64_t stamp = PositionStamp();
    Think(m_board, m_timeControl[GetSideToMove()], false, m_result, move);
    if (PositionStamp() != stamp || m_nGameMode != MODE_VS_COMPUTER) {
        // Another game was started meanwhile (a network game whose offer was taken inside the
        // search): it has set its own turn, and nothing of this search belongs to it.
        return;
    }
    if (m_result.code == RESULT_STOPPED && m_turn.LastCommand() != ID_GO) {
        // Another command took over; it runs once this search has unwound.
        if (m_pFrame) m_pFrame->SetBlink(false);
        return;
    }
    if (!move.IsNull()) {
        m_move = UndoMove(m_board, move);
        if (g_pOptions && g_pOptions->GetShowCompMove() && m_pView) {
            m_pView->ShowMove(move);
            if (m_pFrame) m_pFrame->WaitSeconds(1);
            m_pView->ClearHighlights();
        }
    }
    // The engine's result is the turn's result: it is the turn cycle's one way to see that the
    // user's last move mated or stalemated the engine.
    ApplyMove(move, &m_result, true);
    if (!move.IsNull()) {
        if (g_pOptions && m_pSound)
            m_move.Announce(g_pOptions->GetBeepAfterMove(), g_pOptions->GetSpeech(),
                            [this](int code) { m_pSound->Post(code); });
        if (!m_turn.IsGameOver()) AnnounceEndAfterEngineMove();
    } else if (!m_turn.IsGameOver()) {
        // No move and no end: the search was cut short before it found one (the program is
        // closing); the engine's colour is still to move.
        m_turn.SetHumanToMove(false);
    }
    if (m_pView && !m_turn.IsGameOver()) m_pView->ShowHint();
    if (m_turn.GetTurn() == TurnCycle::Turn::User && g_pOptions && g_pOptions->GetThinkWhenIdle())
        PostToView(ID_PONDER);
    // Whoever is to move now, with who plays that side: after a mate or a stalemate that may
    // still be the engine.
    ShowTurn();
    if (m_pFrame) m_pFrame->SetBlink(false);
}

void Chess::OnPonder() {
    if (PassGuard(ID_PONDER)) return;
    // Only on the user's time in a game against the engine that goes on.
    if (!g_pOptions || !g_pOptions->GetThinkWhenIdle() || m_nGameMode != MODE_VS_COMPUTER ||
        m_turn.GetTurn() != TurnCycle::Turn::User || GetSideToMove() == m_nEngineColour) {
        // Stale (queued behind a move): whoever is to move now gets the turn.
        EnsureSomeoneToMove();
        return;
    }
    TimeControlState state;
    state.SetLimit(SearchLimit(LIMIT_PLIES, kPonderPlies, 0));
    SearchResult result;
    Move move;
    Think(m_board, state, true, result, move);
}
