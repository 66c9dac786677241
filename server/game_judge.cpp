#include "server/game_judge.h"

#include "engine/move.h"
#include "engine/movegen.h"

namespace server {

GameJudge::GameJudge() { m_board.SetInitial(); }

MoveVerdict GameJudge::Play(int from, int to, int32_t promotion) {
    if (from < 0 || from > 63 || to < 0 || to > 63) return MoveVerdict::kIllegal;
    const Square fromSquare(from);
    const Square toSquare(to);
    const Piece mover = m_board.At(fromSquare);
    const bool promotes = mover.Type() == PAWN && toSquare.Rank(m_board.SideToMove()) == 8;
    if (promotes ? (promotion < KNIGHT || promotion > QUEEN) : promotion != kNoPromotion)
        return MoveVerdict::kIllegal;
    const Move move(fromSquare, toSquare, promotion);
    if (!IsLegal(m_board, move)) return MoveVerdict::kIllegal;
    m_board.MakeMove(DetailedMove(m_board, move));
    MoveList replies;
    if (GenerateLegal(m_board, replies) > 0) return MoveVerdict::kPlayed;
    return m_board.NotInCheck() ? MoveVerdict::kStalemate : MoveVerdict::kMate;
}

}  // namespace server
