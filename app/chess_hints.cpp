// Hints: moves the engine suggests to the user, shown on the board, cycled and played on request.
#include "app/chess.h"
#include "app/main_window_ids.h"
#include "engine/game_history.h"
#include "engine/movegen.h"

void Chess::ShowHintButtons(bool hintShown) {
    if (!m_pFrame) return;
    m_pFrame->ShowButton(MainWindow::ID_SHOW_HINT, !hintShown);
    m_pFrame->ShowButton(ID_ANOTHER_HINT, hintShown);
    m_pFrame->ShowButton(ID_ACCEPT_HINT, hintShown);
}

void Chess::CancelHint() {
    m_pHintList.reset();
    m_hintMove = Move();
    if (m_pView) m_pView->ClearHighlights();
    ShowHintButtons(false);
}

// Hints run while other searches may be on the stack (thinking on the user's time): a hint for
// the engine's colour, or a second hint search from a repeated key, is refused instead.
bool Chess::MayComputeHint() const {
    return !m_turn.IsGameOver() && IsUserSide(GetSideToMove()) && m_nHintSearches == 0 &&
           SearchEngine::ActiveSearches() < kMaxActiveSearches;
}

bool Chess::IsHintCurrent() const {
    return m_pHintList && m_board.Hash() == m_hintHash && g_pGameHistory->GetCount() == m_hintPly;
}

std::unique_ptr<HintList> Chess::MakeHintList() {
    const uint32_t hash = m_board.Hash();
    const int ply = g_pGameHistory->GetCount();
    ++m_nHintSearches;
    // The list's search dispatches messages, so handlers run while it is built.
    auto list = std::make_unique<HintList>(m_board, *g_pGameHistory, m_pBook.get(), m_hintHost);
    --m_nHintSearches;
    if (m_board.Hash() != hash || g_pGameHistory->GetCount() != ply) return nullptr;
    return list;
}

void Chess::OnGiveHint() {
    // Refused online as the hint button is, whichever key or button asked.
    if (RefuseInNetworkGame() || !MayComputeHint()) return;
    if (m_pHintList) CancelHint();
    std::unique_ptr<HintList> list = MakeHintList();
    if (!list) return;
    if (g_HintMove.IsNull()) {
        ShowMessage("Подсказки нет ...");
        return;
    }
    m_pHintList = std::move(list);
    m_hintMove = g_HintMove;
    m_hintHash = m_board.Hash();
    m_hintPly = g_pGameHistory->GetCount();
    if (m_pView) m_pView->ShowMove(m_hintMove);
    ShowHintButtons(true);
}

void Chess::OnAnotherHint() {
    if (!m_pHintList) return;
    if (!IsHintCurrent()) {
        CancelHint();
        return;
    }
    m_pHintList->Next();
    m_hintMove = g_HintMove;
    if (m_pView) m_pView->ShowMove(m_hintMove);
}

void Chess::OnAcceptHint() {
    if (PassGuard(ID_ACCEPT_HINT)) return;
    if (!m_pHintList) {
        EnsureSomeoneToMove();
        return;
    }
    // Only a hint for the position on the board, and a person's move in it, is played.
    if (!IsHintCurrent() || m_turn.IsGameOver() || !IsUserSide(GetSideToMove()) ||
        !IsLegal(m_board, m_hintMove)) {
        CancelHint();
        EnsureSomeoneToMove();
        return;
    }
    // Played as the user's move: that handler drops the list and asks for a promotion piece.
    m_move = UndoMove(m_board, m_hintMove);
    PostToView(ID_HUMAN_MOVE);
    ShowHintButtons(false);
}

bool Chess::ComputeHint(Move& out) {
    if (!MayComputeHint()) return false;
    // The automatic hint must not take the place of the hint the user is shown.
    const Move shown = g_HintMove;
    std::unique_ptr<HintList> list = MakeHintList();
    const Move first = g_HintMove;
    g_HintMove = shown;
    if (!list || first.IsNull()) return false;
    out = first;
    return true;
}
