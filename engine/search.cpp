#include "engine/search.h"

#include <algorithm>

#include "engine/evaluation.h"
#include "engine/move_order.h"
#include "engine/movegen.h"
#include "engine/random15.h"

namespace {
// The next square from s along a line step (+-1, +-7, +-8, +-9); not valid past the edge.
Square NextOnLine(Square s, int step) {
    const int df = step == 1 || step == -7 || step == 9 ? 1 : step == -1 || step == 7 || step == -9 ? -1 : 0;
    const int dr = step == 8 || step == 9 || step == 7 ? 1 : step == -8 || step == -9 || step == -7 ? -1 : 0;
    const int f = s.File() + df;
    const int r = s.Row() + dr;
    return f < 1 || f > 8 || r < 1 || r > 8 ? NoneSquare : Square::OnRow(f, r);
}

// Searches that are running now on this thread, innermost last. Searches nest only on the thread
// that pumps messages inside them (a hint search started from a handler inside a running search),
// so the table is the thread's own: searches on two threads never see each other's. The timer id
// of a search is its slot + 2, so it never meets the clock's own timer 1.
thread_local std::array<SearchEngine*, kMaxActiveSearches> g_active{};
thread_local int g_activeCount = 0;

int RegisterActive(SearchEngine* engine) {
    g_active[g_activeCount] = engine;
    return g_activeCount++;
}
// Searches end innermost first, so the slot given back is always the last one.
void ReleaseActive(SearchEngine* engine) {
    if (g_activeCount > 0 && g_active[g_activeCount - 1] == engine) g_active[--g_activeCount] = nullptr;
}
}  // namespace

int SearchEngine::ActiveSearches() {
    return g_activeCount;
}

bool SearchEngine::Begin(const Board& board, const GameHistory& history) {
    // A busy engine is not started again from a handler inside its own search, and searches nest
    // only as deep as the table of active searches.
    if (m_busy || ActiveSearches() >= kMaxActiveSearches) return false;
    m_busy = true;
    m_slot = RegisterActive(this);
    m_board = board;
    m_history = history;
    m_movesGenerated = m_evaluations = 0;
    m_nodes = 0;
    m_code = RESULT_NORMAL;
    m_stop = m_quit = false;
    m_rootComplete = false;
    m_rootCount = 0;
    m_extensions = 0;
    m_rootSide = board.SideToMove();
    for (PlyState& p : m_ply) {
        p.singleReply = false;
        p.line.fill(Move());
    }
    m_bestByDepth.fill(Move());
    m_valueByDepth.fill(0);
    return true;
}

void SearchEngine::End() {
    if (m_timerRunning && m_host.timers) m_host.timers->StopTimer(m_timerId);
    m_timerRunning = false;
    ReleaseActive(this);
    m_slot = -1;
    m_busy = false;
}

int SearchEngine::ComputeBudget(const SearchLimit& limit, int pliesPlayed, int usedSeconds) {
    switch (limit.GetType()) {
        case LIMIT_SECONDS:
            return std::max(0, limit.Value1());
        case LIMIT_GAME: {
            const int m = pliesPlayed / 2;
            const int expected = m > 40 ? 60 + (m - 40) / 2 : 60;
            // From move 79 on there are no expected moves left, and a side past its allowance has
            // nothing left: both give no budget, so the search stops at the first tick.
            if (expected - m <= 0) return 0;
            return std::max(0, (limit.Value2() * 60 - usedSeconds) / (expected - m));
        }
        case LIMIT_TOURNAMENT:
            if (limit.Value1() <= 0) return 0;
            return std::max(0, limit.Value2() * 480 / (limit.Value1() * 10));
        default:
            return 0;
    }
}

void SearchEngine::SearchTimerProc(int id) {
    const int slot = id - 2;
    // A tick that arrives after its search has ended finds no engine and does nothing.
    if (slot < 0 || slot >= g_activeCount || g_active[slot] == nullptr) return;
    g_active[slot]->TickTimer();
}

void SearchEngine::TickTimer() {
    if (m_quit) return;
    const int64_t now = m_host.clock ? m_host.clock->NowSeconds() : 0;
    if (m_limit.GetType() != LIMIT_PLIES && now - m_start > m_budget) m_stop = true;
    if (m_host.gameClock) m_host.gameClock->Tick();
}

int SearchEngine::Evaluate(const Board& board) {
    ++m_evaluations;
    int v = EvaluateMaterialToMove(&board) + m_eval.EvaluatePosition(&board);
    if (m_host.options && m_host.options->RandomizeMoves()) {
        const int64_t r = EngineRandom().Next();
        v += static_cast<int>((r / 16) * 6 / 134217727 - 6);
    }
    return v;
}

bool SearchEngine::IsDraw(const Board& board) const {
    if (m_history.RepetitionCount(board) > 2) return true;
    const Material black = board.GetMaterial(BLACK);
    const Material white = board.GetMaterial(WHITE);
    if (black.Count(PAWN) > 0 || white.Count(PAWN) > 0) return false;
    const int kingAndBishop = PieceValue(KING) + PieceValue(BISHOP);
    if (white.Value() > kingAndBishop || black.Value() > kingAndBishop) return false;
    if (black.OnlyKing() || white.OnlyKing()) return true;
    if (black.Count(KNIGHT) > 0 || white.Count(KNIGHT) > 0) return false;
    // King and bishop each: drawn when the bishops run on squares of one colour.
    int colours[2] = {-1, -1};
    for (int c : {BLACK, WHITE})
        for (int i = 0; i < 16; ++i) {
            const Square sq = board.PieceSlot(c, i);
            if (sq.IsValid() && board.At(sq).Type() == BISHOP) colours[c] = sq.IsLight();
        }
    return colours[0] == colours[1];
}

bool SearchEngine::SkipInQuiescence(Board& board, int ply, int j, const Move& move, bool inCheck) const {
    const int J = j + m_extensions;
    if (ply < J) return false;
    if (ply <= J + 2 && inCheck) return false;
    if (ply >= J + 4) return true;
    const DetailedMove detailed(board, move);
    if (detailed.GetKind() == 4) return false;
    const Square from = move.From();
    const Square to = move.To();
    if (detailed.GetKind() != 0 || board.At(to).IsEmpty()) return true;
    if (IsHanging(&board, to, board.At(to).Type())) return false;
    if (StaticExchangeEval(board, detailed) >= 0) return false;
    const int mover = board.At(from).Type();
    if (mover == KNIGHT || mover == PAWN || mover == KING) return true;
    const int side = board.SideToMove();
    if (board.PawnAttacked(to, 1 - side)) return true;
    const int step = Board::Direction(to, from);  // from the destination through the origin
    if (step == 0) return true;
    const bool diagonal = step == 7 || step == -7 || step == 9 || step == -9;
    // Beyond the origin, away from the destination, to the board's edge.
    for (Square s = NextOnLine(from, step); s.IsValid(); s = NextOnLine(s, step)) {
        const Piece there = board.At(s);
        if (there.IsEmpty()) continue;
        if (there.Colour() != side) return true;
        const int t = there.Type();
        if (t == BISHOP || t == ROOK || t == QUEEN)
            return !(t == QUEEN || (diagonal ? t == BISHOP : t == ROOK));
    }
    return true;
}

int SearchEngine::PrepareMoves(int ply, bool quiescence) {
    Move* out = m_ply[ply].moves.data();
    if (ply > 0 || quiescence || !m_rootComplete) {
        MoveGenerator generator(&m_board);
        const int n = generator.Generate(out, quiescence);
        OrderMoves(&m_board, out, n, ply, m_killers, m_eval);
        return n;
    }
    // The root of a later iteration: last iteration's list, best first, the rest re-scored. The
    // list is used up here; it is complete again only once this iteration has searched all of it.
    m_rootComplete = false;
    const int n = m_previousRootCount;
    const Move best = m_bestByDepth[m_iteration - 1];
    int keys[kMaxMoves];
    for (int k = 0; k < n; ++k) {
        out[k] = m_rootMoves[k];
        keys[k] = m_rootScores[k] + (MoveEquals(out[k], best) ? 1 : 0);
    }
    SortByKeys(out, keys, n);
    for (int k = 1; k < n; ++k) keys[k] += ScoreMove(&m_board, out[k], m_killers, m_eval);
    if (n > 2) SortByKeys(out + 1, keys + 1, n - 1);
    return n;
}

void SearchEngine::Pump() {
    if (m_quit || m_host.pump == nullptr) return;
    if (m_host.pump->PumpOne() == PumpResult::CloseRequested) {
        m_quit = true;
        if (m_timerRunning && m_host.timers) m_host.timers->StopTimer(m_timerId);
        m_timerRunning = false;
        m_host.pump->PostClose();
    }
}

int SearchEngine::SearchMove(const Move& move, int ply, int& alpha, int beta, int searched, bool pv,
                             bool extend) {
    PlyState& state = m_ply[ply];
    state.undo = UndoMove(m_board, move);
    state.move = state.undo;
    const int mover = m_board.SideToMove();
    m_board.MakeMove(state.undo);
    m_history.Push(m_board, state.move);
    if (m_board.KingAttacked(mover)) {  // the move left its own king attacked
        m_history.Pop();
        m_board.UnmakeMove(state.undo);
        return kIllegalScore;
    }
    if (extend) ++m_extensions;
    m_ply[ply + 1].line[ply + 1] = Move();
    int result;
    if (pv || searched == 1) {
        result = -AlphaBeta(-beta, -alpha, ply + 1, pv);
    } else {
        result = -AlphaBeta(-alpha - 1, -alpha, ply + 1, pv);
        if (alpha < result && result < beta && !m_stop) result = -AlphaBeta(-beta, -result, ply + 1, pv);
    }
    if (extend) --m_extensions;
    m_history.Pop();
    m_board.UnmakeMove(state.undo);
    Pump();
    if (m_quit) m_stop = true;
    if (ply == 0 && !m_stop && (m_limit.GetType() == LIMIT_GAME || m_limit.GetType() == LIMIT_TOURNAMENT) &&
        searched > 1 && m_iteration >= 3) {
        // An easy move: clearly better than the runner-up and stable, so stop early.
        const int64_t now = m_host.clock ? m_host.clock->NowSeconds() : 0;
        if (3 * (now - m_start) > m_budget && m_rootCount >= 2 && m_rootScores[0] > m_rootScores[1] + 128 &&
            MoveEquals(m_rootMoves[0], m_bestByDepth[m_iteration - 1]) &&
            m_rootScores[0] >= m_valueByDepth[m_iteration - 1] - 32)
            m_stop = true;
    }
    if (m_stop && !pv) return kIllegalScore;
    return result;
}

void SearchEngine::CopyLine(int ply) {
    Move* line = m_ply[ply].line.data();
    const Move* child = m_ply[ply + 1].line.data();
    int t = ply + 1;
    for (; t < kMaxPly && !child[t].IsNull(); ++t) line[t] = child[t];
    line[t] = Move();
}

int SearchEngine::AlphaBeta(int alpha, int beta, int ply, bool pv) {
    ++m_nodes;
    const bool inCheck = !m_board.NotInCheck();
    PlyState& state = m_ply[ply];
    state.singleReply = false;
    // The full-width depth: the nominal depth plus one for every single-reply node above this one.
    // The parent's mark is final by the time its moves are searched, so each node adds its
    // parent's to the parent's bound.
    const int j = ply == 0 ? m_depth : m_ply[ply - 1].depthBound + (m_ply[ply - 1].singleReply ? 1 : 0);
    state.depthBound = j;
    if (ply == 0) {
        // The list the previous root search built orders this one; the new one is built as we go.
        m_previousRootCount = m_rootCount;
        m_rootCount = 0;
    }

    if (IsDraw(m_board)) {
        if (ply == 0) m_code = RESULT_DRAW;
        return -Evaluate(m_board);
    }
    if (ply >= m_depth + m_extensions + 4 || ply >= kMaxPly) return Evaluate(m_board);

    int best = -kMateScore;
    bool quiescence = ply >= j && !inCheck;
    int capScore = -kMateScore;
    bool fullWidth = false;
    if (quiescence) {
        const int e = Evaluate(m_board);
        if ((m_eval.LastTrappedFlag() == 0 && m_eval.LastHangingCount() == 0) || ply != j) {
            best = capScore = e;
        } else {
            // A piece of ours hangs at the horizon: look at every move, one ply deeper.
            quiescence = false;
            fullWidth = true;
        }
    }
    int n = 0;
    if (best < beta) {
        n = PrepareMoves(ply, quiescence);
        m_movesGenerated += n;
        if (!quiescence && n == 1) {
            state.singleReply = true;
            fullWidth = true;
        }
    }
    Move* moves = state.moves.data();
    Move* line = state.line.data();
    line[ply + 1] = Move();
    int searched = 0;
    int skipped = 0;
    int k = 0;
    bool mateFound = false;
    const int mateBound = kMateScore - 1 - (ply == 0 ? j : ply);
    for (; k < n && best < beta && !mateFound && !m_stop; ++k) {
        if (!fullWidth && SkipInQuiescence(m_board, ply, j, moves[k], inCheck)) {
            ++skipped;
            continue;
        }
        const int s = SearchMove(moves[k], ply, alpha, beta, searched, pv, fullWidth);
        if (s == kIllegalScore) continue;
        best = std::max(s, capScore);
        searched = 1;
        line[ply] = moves[k];
        CopyLine(ply);
        if (ply == 0) {
            m_rootMoves[0] = moves[k];
            m_rootScores[0] = s;
            m_rootCount = 1;
        }
        mateFound = best >= mateBound;
        ++k;
        break;
    }
    for (; k < n && best < beta && !mateFound && !m_stop; ++k) {
        if (searched > 1) alpha = std::max(alpha, best);
        if (!fullWidth && SkipInQuiescence(m_board, ply, j, moves[k], inCheck)) {
            ++skipped;
            continue;
        }
        int s = SearchMove(moves[k], ply, alpha, beta, searched, false, fullWidth);
        if (s == kIllegalScore || m_stop) continue;
        ++searched;
        if (ply == 0 && m_rootCount < kMaxMoves) {
            m_rootMoves[m_rootCount] = moves[k];
            m_rootScores[m_rootCount] = s;
            ++m_rootCount;
        }
        s = std::max(s, capScore);
        if (s > best) {
            best = s;
            line[ply] = moves[k];
            CopyLine(ply);
            mateFound = best >= mateBound;
        }
    }
    const bool allDone = k >= n;
    if (searched == 0 && allDone && !quiescence) {
        if (inCheck) {
            if (skipped == 0) {
                best = ply - kMateScore;
                if (ply == 0) m_code = RESULT_ENGINE_MATED;
                if (ply == 1) m_code = RESULT_ENGINE_MATES;
            } else {
                best = Evaluate(m_board);
            }
        } else {
            // No legal move and not in check is stalemate, also at a node past the horizon that was
            // widened because a piece hangs there.
            if (ply == 0) m_code = RESULT_STALEMATE;
            best = -Evaluate(m_board);
        }
    }
    if (searched > 0 && best >= beta && k > 0) {
        const Move& last = moves[k - 1];
        if (ply == 0)
            m_killers.Set(last, 0);
        else if (last.To() != m_ply[ply - 1].move.To())
            m_killers.Set(last, ply);
    }
    if (ply == 0 && allDone && !m_stop) m_rootComplete = true;
    if (ply == 0 && searched == 1 && allDone) m_stop = true;  // the only legal move: play it
    if (m_quit) m_code = RESULT_STOPPED;
    return best;
}
