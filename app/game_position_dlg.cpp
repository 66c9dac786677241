#include "app/game_position_dlg.h"

#include "app/chess.h"
#include "app/setup_board_view.h"
#include "app/setup_rules.h"

CGamePositionDlg::CGamePositionDlg(const Board* board, Display* view, Chess* chess, const plat::Point* origin,
                                   plat::Window* parent)
    : CSkinDialog("gameposition", origin, parent, false, 1), m_view(view), m_chess(chess) {
    if (board) m_board = *board;
}

bool CGamePositionDlg::OnInitDialog() {
    const bool focusFirst = CSkinDialog::OnInitDialog();
    UpdatePalette();  // also trims the position it was given to the limits
    ShowSideToMove();
    return focusFirst;
}

// The box is the side to move the user sees and the one a game starts with: it shows the side
// of every whole position put on the board, so an edit of it keeps that side unless changed.
void CGamePositionDlg::ShowSideToMove() {
    SetCheck(ID_BW, m_board.SideToMove() == BLACK ? 1 : 0);
}

void CGamePositionDlg::OnViewLine(const char* rest) {
    auto* view = MakeChild<CSetupBoardView>();
    if (view->Create(rest, &m_board, m_view, this)) m_boardView = view;
}

void CGamePositionDlg::OnDestroy() {
    m_blackToMove = GetCheck(ID_BW) == 1 ? 1 : 0;
    CSkinDialog::OnDestroy();
}

bool CGamePositionDlg::IsBlackToMove() const {
    return m_blackToMove >= 0 ? m_blackToMove == 1 : GetCheck(ID_BW) == 1;
}

void CGamePositionDlg::SetPiece(Piece piece, Square square) {
    if (square.IsValid()) m_board.At(square) = piece;
}

void CGamePositionDlg::PlacePiece(int file, int row) {
    const Piece piece = PaletteButtonPiece(GetCheckedRadioId());
    if (piece.IsMarker()) return;  // no palette button is on
    SetPiece(piece, Square::FromFileRank(file + 1, row + 1, false));
    UpdatePalette();
}

void CGamePositionDlg::UpdatePalette() {
    const PaletteFill fill = TrimToLimits(m_board);
    for (int colour : {BLACK, WHITE}) {
        for (int type : kPaletteTypes) {
            CSkinButton* button = FindButton(nullptr, PaletteButtonId(colour, type));
            if (!button) continue;
            if (fill.full[colour][type])
                button->Disable();
            else
                button->Enable();
        }
    }
}

bool CGamePositionDlg::Validate() {
    const PositionError error = CheckSetupPosition(m_board, IsBlackToMove());
    if (error == PositionError::None) return true;
    ShowMessage(SetupErrorText(error));
    return false;
}

void CGamePositionDlg::RedrawBoard() {
    if (m_boardView) m_boardView->RedrawNow();
}

bool CGamePositionDlg::ApplyToGame() {
    if (!m_chess) return false;
    Board position = m_board;
    position.SetSide(IsBlackToMove() ? BLACK : WHITE);
    return m_chess->TakeOverSetUpPosition(position);
}

bool CGamePositionDlg::OnButton(const std::string& /*name*/, unsigned id) {
    switch (int(id)) {
        case ID_INITPOS:
            m_board.SetInitial();
            ShowSideToMove();
            break;
        case ID_CURRGAME:
            if (m_chess) m_board = m_chess->GetBoard();
            ShowSideToMove();
            break;
        case ID_CLEARALL:
            m_board.Clear();
            break;
        case ID_SAVE:
            // The game itself now stands at the edited position, saved or not.
            if (Validate() && ApplyToGame()) m_chess->SaveBoardFile();
            return true;
        case ID_LOAD:
            if (m_chess) {
                m_chess->LoadBoardFile();
                m_board = m_chess->GetBoard();
                ShowSideToMove();
            }
            RedrawBoard();
            return true;
        case ID_START:
            // Not handled when valid: the button then ends the dialog with its id.
            return !Validate();
        default:
            return false;
    }
    UpdatePalette();
    RedrawBoard();
    return true;
}

int RunPositionDialog(Chess& chess, Board& board, bool& blackToMove, Display* view, plat::Window& mainWindow,
                      plat::Point faceOrigin) {
    CGamePositionDlg dialog(&board, view, &chess, &faceOrigin, &mainWindow);
    const int result = dialog.DoModal();
    board = dialog.GetBoard();
    blackToMove = dialog.IsBlackToMove();
    return result;
}
