#pragma once
// The position editor: a mini board, a palette of pieces and an eraser, buttons for the start
// position, the game's position, an empty board, position files, and START, which ends the
// dialog only for a position the game can be played from. It works on its own copy of the
// board; the caller reads the copy and the side-to-move box after the run.
#include "app/chess_command_ids.h"
#include "engine/board.h"
#include "skinui/skin_dialog.h"

class Chess;
class CSetupBoardView;
class Display;

class CGamePositionDlg : public CSkinDialog {
public:
    enum : int {
        ID_INITPOS = 2000,
        ID_CURRGAME = 2001,
        ID_CLEARALL = 2002,
        ID_START = ID_SETUP_START,
        ID_LOAD = 2005,
        ID_SAVE = 2006,
        ID_CLOSE = 2030,
        ID_QUICLOAD = ID_SETUP_QUICK_LOAD,
        ID_QUICSAVE = ID_SETUP_QUICK_SAVE,
        ID_BW = 2037,
    };

    // view: the main board view, whose flat sprites draw the pieces (may be null: no pieces
    // drawn); chess: the game the copy comes from and LOAD, SAVE and CURRGAME act on.
    CGamePositionDlg(const Board* board, Display* view, Chess* chess, const plat::Point* origin,
                     plat::Window* parent);

    // file 0-7 from a to h, row 0-7 from the top (rank 8).
    void PlacePiece(int file, int row);
    void UpdatePalette();
    // True for a position START may begin a game from; otherwise the fading box says why.
    bool Validate();
    void SetPiece(Piece piece, Square square);

    const Board& GetBoard() const { return m_board; }
    bool IsBlackToMove() const;
    CSetupBoardView* GetBoardView() const { return m_boardView; }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    void OnViewLine(const char* rest) override;
    void OnDestroy() override;

private:
    void RedrawBoard();
    void ShowSideToMove();
    // The copy, with the side the box shows, taken over by the game.
    bool ApplyToGame();

    Display* m_view = nullptr;
    CSetupBoardView* m_boardView = nullptr;
    Board m_board;
    Chess* m_chess = nullptr;
    int m_blackToMove = -1;  // the box as it was when the window went; -1 while it is open
};

// Runs the dialog over the main window's face on a copy of board; the edited copy and the box
// come back through board and blackToMove.
int RunPositionDialog(Chess& chess, Board& board, bool& blackToMove, Display* view, plat::Window& mainWindow,
                      plat::Point faceOrigin);
