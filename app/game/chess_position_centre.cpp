// The position centre: the set-up dialog's results applied to the game.
#include "app/game/chess.h"
#include "app/game/setup_rules.h"

Chess::PositionStep Chess::PositionCentreStep() {
    Board copy = m_board;
    bool blackToMove = false;
    const int result = m_pFrame ? m_pFrame->RunPositionDialog(*this, copy, blackToMove) : 2;
    // The box is the only side to move the user sees, so it goes with the position wherever
    // the position goes.
    copy.SetSide(blackToMove ? BLACK : WHITE);
    switch (result) {
        case ID_SETUP_START:
            if (TakeOverSetUpPosition(copy)) SetPositionCentreFlag(0);
            return PositionStep::Done;
        case ID_SETUP_QUICK_LOAD:
            SetPositionCentreFlag(1);
            return PositionStep::LoadSlots;
        case ID_SETUP_QUICK_SAVE:
            SetPositionCentreFlag(1);
            return TakeOverSetUpPosition(copy) ? PositionStep::SaveSlots : PositionStep::Done;
        default:
            return PositionStep::Done;
    }
}

bool Chess::TakeOverSetUpPosition(const Board& board) {
    // The dialog checks its position before it lets it go; the same check here keeps any other
    // way in from handing the engine a position it cannot play.
    Board position = board;
    const PositionError error = ValidatePosition(position);
    if (error != PositionError::None) {
        ShowMessage(SetupErrorText(error));
        return false;
    }
    TakeOverPosition(position);
    StartLoadedGameTurn();
    return true;
}

// The board is replaced before the reset, so that the reset's choice of the engine's colour
// (the side not to move) is made on the new position.
void Chess::TakeOverPosition(const Board& board) {
    m_board = board;
    m_board.Rebuild();
    ResetGame();
}

void Chess::StartLoadedGameTurn() {
    if (m_pView) {
        m_pView->ClearHighlights();
        m_pView->UpdateAllViews();
    }
    if (m_pClock) m_pClock->SwitchTo(GetSideToMove());
    ShowTurn();
}
