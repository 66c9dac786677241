// The user's move and the bookkeeping every move shares.
#include <array>
#include <cstdio>

#include "app/chess.h"
#include "app/clock_model.h"
#include "app/options.h"
#include "engine/game_history.h"
#include "engine/notation.h"

namespace {
// The promotion dialog's radio buttons, from its first id on.
constexpr int kFirstPromotionRadio = 2001;
constexpr std::array kPromotionPieces = {QUEEN, ROOK, KNIGHT, BISHOP};
}  // namespace

int Chess::AskPromotionPiece(Square from, Square to) {
    // While the dialog asks, the pawn stands on the square it promotes on and what it takes is
    // gone; the board is drawn again once the move is made.
    if (m_pView) m_pView->ShowPendingMove(Move(from, to));
    const int radio = m_pFrame ? m_pFrame->RunPromotionDialog(GetSideToMove() == WHITE) : 0;
    if (m_pView) m_pView->ShowPendingMove(Move());
    const int index = radio - kFirstPromotionRadio;
    return index >= 0 && index < int(kPromotionPieces.size()) ? kPromotionPieces[index] : QUEEN;
}

void Chess::OnHumanMove() {
    const Square from = m_move.From();
    const Square to = m_move.To();
    // A move queued before the position or the turn changed is dropped, so only a legal move of
    // a person's colour is ever made.
    if (m_turn.IsGameOver() || !IsUserSide(GetSideToMove()) || !IsLegalMove(m_board, from, to)) return;
    if (IsThinking()) {
        // The search below (thinking on the user's time) has its own entries on the history:
        // stop it first, so the move lands in its place once the search has unwound. No other
        // drop is taken meanwhile.
        m_turn.SetHumanToMove(false);
        m_pEngine->Abort();
        PostToView(ID_HUMAN_MOVE);
        return;
    }
    m_pHintList.reset();
    if (m_pView) m_pView->ClearHighlights();
    ShowHintButtons(false);
    int promotion = kNoPromotion;
    if (m_board.At(from).Type() == PAWN && to.Rank(GetSideToMove()) == 8)
        promotion = AskPromotionPiece(from, to);
    const Move move(from, to, promotion);
    m_move = UndoMove(m_board, move);
    m_turn.SetHumanToMove(true);
    ApplyMove(move, nullptr, true);
    if (g_pOptions && m_pSound)
        m_move.Announce(g_pOptions->GetBeepAfterMove(), g_pOptions->GetSpeech(),
                        [this](int code) { m_pSound->Post(code); });
    switch (m_nGameMode) {
        case MODE_VS_COMPUTER:
            // The engine's search shows a mate or stalemate the user has made.
            EnsureSomeoneToMove();
            break;
        case MODE_TWO_PLAYERS:
            CheckGameEnd();
            EnsureSomeoneToMove();
            break;
        default:
            // The remote player answers: online the move goes to the opponent.
            if (IsConnected()) {
                SendLocalMove();
                break;
            }
            CheckGameEnd();
            m_turn.SetHumanToMove(false);
            if (m_pFrame && !m_turn.IsGameOver()) m_pFrame->SetBlink(true);
            break;
    }
    ShowTurn();
}

void Chess::ApplyMove(const Move& move, const SearchResult* result, bool log) {
    if (!move.IsNull()) {
        m_szSan = MoveToSan(m_board, move);
        m_move = UndoMove(m_board, move);
        if (log) m_pLog->AddMove(m_board, m_move, m_szSan, result);
        m_board.MakeMove(m_move);
        g_pGameHistory->Push(m_board, m_move);
        if (m_pView) m_pView->UpdateAllViews();
        m_turn.PassTurn();
    }
    if (!result) {
        if (!move.IsNull()) AdvanceTimeControl();
        return;
    }
    switch (result->code) {
        case RESULT_ENGINE_MATED:
        case RESULT_ENGINE_MATES:
            EndGame("Шах и Мат!");
            break;
        case RESULT_STALEMATE:
            EndGame("Пат!");
            break;
        case RESULT_DRAW:
            EndGame("Ничья!");
            break;
        case RESULT_RESIGNS: {
            char text[40];
            std::snprintf(text, sizeof text, "%s resigns!", ColourName(m_board.Opponent()));
            EndGame(text);
            break;
        }
        default:
            if (!move.IsNull()) AdvanceTimeControl();
            if (!m_board.NotInCheck()) ShowMessage("Шах!");
            break;
    }
}
