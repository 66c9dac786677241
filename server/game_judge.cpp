/*
 * Plays one network game's moves on a board of its own and asks the engine whether each has ended
 * the game. A refused move returns before the board or the history is touched.
 */
#include "server/game_judge.h"

#include <memory>

#include "engine/move.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/search_limit.h"

namespace server {

GameJudge::GameJudge() {
    m_board.SetInitial();
}

MoveVerdict GameJudge::Play(int from, int to, int32_t promotion) {
    if (from < 0 || from > 63 || to < 0 || to > 63) return MoveVerdict::kIllegal;
    const Square fromSquare(from);
    const Square toSquare(to);
    const Piece mover = m_board.At(fromSquare);
    // The rank is counted from the mover's side, so 8 is the last rank for White and Black alike.
    const bool promotes = mover.Type() == PAWN && toSquare.Rank(m_board.SideToMove()) == 8;
    if (promotes ? (promotion < KNIGHT || promotion > QUEEN) : promotion != kNoPromotion)
        return MoveVerdict::kIllegal;
    const Move move(fromSquare, toSquare, promotion);
    if (!IsLegal(m_board, move)) return MoveVerdict::kIllegal;
    // Built while the board still stands before the move; the history then gets the board after
    // it.
    const DetailedMove played(m_board, move);
    m_board.MakeMove(played);
    m_history.Push(m_board, played);
    // No pump, clock or timers: the search cannot be interrupted and nothing else runs in it.
    const auto engine = std::make_unique<SearchEngine>(EngineHost{});
    SearchResult result;
    engine->Think(m_board, m_history, SearchLimit(LIMIT_PLIES, 1, 0), true, result);
    // The opponent is now to move and the engine thinks for that side, so "engine mated" means the
    // mover has won.
    switch (result.code) {
        case RESULT_ENGINE_MATED:
            return MoveVerdict::kMate;
        case RESULT_STALEMATE:
            return MoveVerdict::kStalemate;
        case RESULT_DRAW:
            return MoveVerdict::kDraw;
        default:
            return MoveVerdict::kPlayed;
    }
}

}  // namespace server
