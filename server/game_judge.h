#pragma once
// The server's own copy of each network game's position. Clients apply a
// received move only when it is legal in their position, with a promotion
// piece exactly when a pawn reaches the last rank; the judge applies the same
// test, so a move it refuses is one the receiver would ignore. After each move
// it asks the engine about the position as the clients do (a one-ply search
// over the game's history), so it sees mate, stalemate and the draws the
// clients end games with, without believing the players' own reports.
#include <cstdint>

#include "engine/board.h"
#include "engine/game_history.h"

namespace server {

enum class MoveVerdict {
    kIllegal,    // not played; the position is unchanged
    kPlayed,     // played; the game goes on
    kMate,       // played; the mover has won
    kStalemate,  // played; the game is drawn and each side gains a point
    kDraw,       // played; repetition or too little material ends it unrated
};

class GameJudge {
public:
    GameJudge();

    // White moves first: 1 for White (the offerer), 0 for Black.
    int SideToMove() const { return m_board.SideToMove(); }
    MoveVerdict Play(int from, int to, int32_t promotion);

private:
    Board m_board;
    GameHistory m_history;
};

}  // namespace server
