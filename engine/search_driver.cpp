// Iterative deepening, time budget and the search's one-second timer.
#include <algorithm>

#include "engine/evaluation.h"
#include "engine/move_order.h"
#include "engine/movegen.h"
#include "engine/search.h"

namespace {
constexpr int kAspiration = 250;
constexpr int kMaxIterations = 20;
}  // namespace

// With v = 30 the first search covers -220 to 280. A result of 400 is searched again from 280 to
// 9999, the score for mating at ply 1, and one of -300 from -10000 to -220. After a stop the first
// value is returned as it is.
int SearchEngine::RootSearch(int v) {
    int value = AlphaBeta(v - kAspiration, v + kAspiration, 0, true);
    if (!m_stop) {
        if (value > v + kAspiration)
            value = AlphaBeta(v + kAspiration, kMateScore - 1, 0, true);
        else if (value < v - kAspiration)
            value = AlphaBeta(-kMateScore, v - kAspiration, 0, true);
    }
    return value;
}

Move SearchEngine::Think(const Board& board, const GameHistory& history, const SearchLimit& limit,
                         bool background, SearchResult& result, const Move& predicted, bool mayReuse) {
    if (!Begin(board, history)) {
        result.code = RESULT_STOPPED;
        return Move();
    }
    m_limit = limit;
    m_background = background;
    const int used = m_host.gameClock ? m_host.gameClock->GetUsed(m_rootSide) : 0;
    m_budget = ComputeBudget(limit, history.GetCount(), used);
    m_start = m_host.clock ? m_host.clock->NowSeconds() : 0;

    int index = 0;
    // Here result is input as well as output. A completed depth of 6 restarts at iteration 5, and
    // the old line moves up one place so that the reply to the predicted move comes first.
    if (mayReuse && result.completedDepth > 1 && MoveEquals(result.line[0], predicted)) {
        // The opponent played the move we expected: start one iteration short of where we were.
        index = result.completedDepth - 1;
        Move* line = m_ply[0].line.data();
        for (int t = 0; t + 1 < kMaxPly && !result.line[t + 1].IsNull(); ++t) line[t] = result.line[t + 1];
        m_killers.ShiftDown();
    } else {
        m_killers.Clear();
    }

    // At least one iteration, so a ply limit of 0 from a damaged setting still yields a move.
    const int maxDepth = limit.GetType() == LIMIT_PLIES ? std::max(1, limit.Value1()) : kMaxIterations;
    if (m_host.timers) {
        m_timerId = m_slot + 2;
        m_timerRunning =
            m_host.timers->StartTimer(m_timerId, 1000, [id = m_timerId] { SearchTimerProc(id); });
        if (!m_timerRunning) {
            if (m_host.notifier) m_host.notifier->ShowMessage("Too many clocks or timers!", true);
            // Begin has succeeded by now, so this early return needs its own End.
            End();
            return Move();
        }
    }

    int value = 0;
    int completed = index;
    int lastDepth = 0;
    for (int k = std::max(1, index); k <= std::min(maxDepth, kMaxIterations) && !m_stop; ++k) {
        m_depth = k;
        m_iteration = k;
        lastDepth = k;
        // The first iteration centres its window on the static evaluation, each later one on the
        // value so far.
        const int v = k == std::max(1, index) ? Evaluate(m_board) : value;
        const int iterationValue = RootSearch(v);
        // After a stop the new value counts only if the root line holds a move; otherwise the
        // earlier value stands.
        if (!m_stop || !m_ply[0].line[0].IsNull()) value = iterationValue;
        if (!m_ply[0].line[0].IsNull()) {
            m_bestByDepth[k] = m_ply[0].line[0];
            m_valueByDepth[k] = value;
        }
        if (m_rootComplete) completed = k;
        if (m_code != RESULT_NORMAL) break;  // mated, stalemate or a draw at the root
        // Deepening ends once a mate is found. At k = 5 a score of -9995 or lower means being
        // mated within 5 plies; a longer loss, such as -9993, is searched deeper.
        if (value <= k - kMateScore || value > 9900) break;
    }

    Move move = m_ply[0].line[0];
    // A game that is over at the root has no move to play, whatever the line held before.
    if (m_code == RESULT_ENGINE_MATED || m_code == RESULT_STALEMATE || m_code == RESULT_DRAW) move = Move();
    // The line may have been seeded from an earlier result, so its first move is checked against
    // the root position.
    if (!move.IsNull() && !IsLegal(m_board, move)) move = Move();

    result.value = value;
    for (int t = 0; t < kMaxPly; ++t) result.line[t] = m_ply[0].line[t];
    result.elapsed = static_cast<int>((m_host.clock ? m_host.clock->NowSeconds() : 0) - m_start);
    result.movesGenerated = m_movesGenerated;
    result.evaluations = m_evaluations;
    result.code = m_code;
    result.lastDepth = lastDepth;
    result.completedDepth = completed;
    // Resigning replaces only these codes, so a mate or draw at the root keeps its own. The move
    // found is still returned beside RESULT_RESIGNS.
    if ((m_code == RESULT_NORMAL || m_code == RESULT_STOPPED || m_code == RESULT_BOOK_IN_CHECK) &&
        m_host.options && m_host.options->CanResign() && value < -499 &&
        EvaluateMaterialToMove(&m_board) < 40)
        result.code = RESULT_RESIGNS;
    End();
    return move;
}

int SearchEngine::BestMoves(const Board& board, const GameHistory& history, Move* out, int n) {
    if (!Begin(board, history)) return 0;
    m_limit = SearchLimit(LIMIT_PLIES, 2, 0);
    m_background = true;
    m_killers.Clear();
    m_depth = 1;
    m_iteration = 1;
    RootSearch(Evaluate(m_board));
    int keys[kMaxMoves];
    Move moves[kMaxMoves];
    const int count = m_rootCount;
    for (int k = 0; k < count; ++k) {
        moves[k] = m_rootMoves[k];
        keys[k] = m_rootScores[k];
    }
    // Sorting works on local copies, moving each move with its score, and leaves the root arrays
    // in search order.
    SortByKeys(moves, keys, count);
    const int written = std::min(count, n);
    for (int k = 0; k < written; ++k) out[k] = moves[k];
    End();
    return written;
}
