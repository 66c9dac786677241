#pragma once
// What the board view needs of the document that runs the game. The view moves pieces only
// through this, so it runs against a fake in tests and against the real document in the game.
// Commands the view posts to its own window (the user's move, ID_HUMAN_MOVE) go on to the
// document's command target.

#include "app/chess_command_ids.h"
#include "engine/board.h"
#include "engine/move.h"
#include "platform/wnd/window.h"

class Display;

class CBoardDocument {
public:
    virtual ~CBoardDocument() = default;
    // Where the view's window routes its commands: the document's command table.
    virtual plat::CommandTarget& Commands() = 0;
    // The board accepts a move of the user now.
    virtual bool IsHumanToMove() const = 0;
    virtual const Board& GetBoard() const = 0;
    // The square the user picked a piece up from; none when nothing is dragged.
    virtual void SetDragFrom(Square square) = 0;
    // The dropped move, with no promotion piece: the document asks which piece a pawn becomes.
    virtual void SetMove(const UndoMove& move) = 0;
    virtual bool IsLegalMove(const Board& board, Square from, Square to) const = 0;
    // The automatic hint for the user; false (and out untouched) when there is none.
    virtual bool ComputeHint(Move& out) = 0;
    virtual bool GetBeepOnError() const = 0;
    virtual void AcceptGameOffer() = 0;
    // The view announces itself once it is created.
    virtual void SetView(Display* view) = 0;
};
