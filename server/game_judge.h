#pragma once
// The server's own copy of each network game's position. Clients apply a
// received move only when it is legal in their position, with a promotion
// piece exactly when a pawn reaches the last rank; the judge applies the same
// test, so a move it refuses is one the receiver would ignore, and it sees
// mate and stalemate without having to believe the players' own reports.
#include <cstdint>

#include "engine/board.h"

namespace server {

enum class MoveVerdict {
    kIllegal,    // not played; the position is unchanged
    kPlayed,     // played; the game goes on
    kMate,       // played; the mover has won
    kStalemate,  // played; the game is drawn
};

class GameJudge {
public:
    GameJudge();

    // White moves first: 1 for White (the offerer), 0 for Black.
    int SideToMove() const { return m_board.SideToMove(); }
    MoveVerdict Play(int from, int to, int32_t promotion);

private:
    Board m_board;
};

}  // namespace server
