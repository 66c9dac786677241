// The end of a game: mate, stalemate, a draw or a flag fall.
#include <cstdio>

#include "app/chess.h"
#include "app/clock_model.h"
#include "engine/game_history.h"

void Chess::StopGame() {
    m_turn.EndGame();
    if (m_pClock) m_pClock->Stop();
    if (m_pFrame) m_pFrame->SetBlink(false);
}

void Chess::EndGame(std::string_view text) {
    StopGame();
    ShowMessage(text);
}

int Chess::JudgePosition(SearchResult& result) {
    // One ply with the game's history: the engine reports mate, stalemate and the draws it
    // knows (repetition, too little material) at its root.
    m_pJudge->Think(m_board, *g_pGameHistory, SearchLimit(LIMIT_PLIES, 1, 0), true, result);
    switch (result.code) {
        case RESULT_ENGINE_MATED:
            return END_MATE;
        case RESULT_STALEMATE:
            return END_STALEMATE;
        case RESULT_DRAW:
            return END_DRAW;
        default:
            return END_NONE;
    }
}

namespace {
const char* EndText(int end) {
    switch (end) {
        case END_MATE:
            return "Шах и Мат!";
        case END_STALEMATE:
            return "Пат!";
        case END_DRAW:
            return "Ничья!";
        default:
            return "";
    }
}
}  // namespace

int Chess::CheckGameEnd() {
    SearchResult result;
    const int end = JudgePosition(result);
    if (end != END_NONE) {
        EndGame(EndText(end));
        return end;
    }
    if (!m_board.NotInCheck()) ShowMessage("Check!");
    return 0;
}

// The engine's own result tells only of the position it searched; a stalemate or a draw its
// move has made shows on the user's side of the board.
void Chess::AnnounceEndAfterEngineMove() {
    SearchResult result;
    const int end = JudgePosition(result);
    if (end != END_NONE) EndGame(EndText(end));
}

void Chess::OnLossOnTime() {
    if (PassGuard(ID_LOSS_ON_TIME)) return;
    const int colour = m_pClock ? m_pClock->GetRunningColour() : GetSideToMove();
    char text[48];
    std::snprintf(text, sizeof text, "%s loses on time!", ColourName(colour));
    // A fallen flag ends the game for both sides; the clock has stopped itself.
    EndGame(text);
    // Each client keeps only its own player's time in a network game, so this flag is ours: we
    // give the game up, which the opponent and the server both take as our loss.
    if (m_bNetGame && IsUserSide(colour)) ResignNetworkGame();
}
