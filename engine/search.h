#pragma once
// The engine's search: iterative deepening with an aspiration window over a negamax alpha-beta
// with null windows, quiescence and single-reply extensions. It runs on the interface thread and
// pumps one message after every searched move, so handlers can run re-entrantly inside it; it
// therefore works on its own copies of the board and of the game history.
#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/game_history.h"
#include "engine/host.h"
#include "engine/move.h"
#include "engine/move_order.h"
#include "engine/movegen.h"
#include "engine/search_limit.h"

constexpr int kMaxPly = 20;            // deepest ply searched; a line holds this many moves
constexpr int kMaxActiveSearches = 3;  // searches nest (a hint inside a running search) up to this
constexpr int kIllegalScore = 11000;   // an illegal or interrupted move
constexpr int kMateScore = 10000;      // a side mated at ply p scores p - 10000

// What the document reads after a search.
enum SearchCode {
    RESULT_NORMAL = 0,
    RESULT_STOPPED = 1,
    RESULT_BOOK_IN_CHECK = 2,  // set by the document
    RESULT_ENGINE_MATED = 3,
    RESULT_ENGINE_MATES = 4,
    RESULT_STALEMATE = 5,
    RESULT_DRAW = 6,
    RESULT_RESIGNS = 7,
};

struct SearchResult {
    int code = 0;
    int value = 0;
    std::array<Move, kMaxPly> line{};
    int elapsed = 0;
    int completedDepth = 0;
    int lastDepth = 0;
    int movesGenerated = 0;
    int evaluations = 0;
    void Clear() { *this = SearchResult{}; }
};

class SearchEngine {
public:
    explicit SearchEngine(const EngineHost& host) : m_host(host) {}
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    // Searches the position under the limit and returns the move to play, or the null move when no
    // search ran (no free slot, busy, no timer) or the game is over at the root (see result.code).
    Move Think(const Board& board, const GameHistory& history, const SearchLimit& limit, bool background,
               SearchResult& result, const Move& predicted = Move(), bool mayReuse = false);
    // A one-ply search listing the best root moves, best first.
    int BestMoves(const Board& board, const GameHistory& history, Move* out, int n);

    void Abort() { m_stop = m_quit = true; }
    void SetStop() { m_stop = true; }
    bool IsQuit() const { return m_quit; }
    bool IsBackground() const { return m_background; }
    bool IsBusy() const { return m_busy; }
    int Budget() const { return m_budget; }
    int64_t StartTime() const { return m_start; }
    int LimitType() const { return m_limit.GetType(); }
    // Nodes visited by the last search (for benchmarks).
    int64_t Nodes() const { return m_nodes; }

    // Budget in seconds of a timed limit: plies played so far and the side's used seconds.
    static int ComputeBudget(const SearchLimit& limit, int pliesPlayed, int usedSeconds);
    // The timer callback for timer id (slot + 2).
    static void SearchTimerProc(int id);
    static int ActiveSearches();

    // Exposed for tests: the node search and its helpers work on the engine's own copies.
    int Evaluate(const Board& board);
    bool IsDraw(const Board& board) const;
    bool SkipInQuiescence(Board& board, int ply, int j, const Move& move, bool inCheck) const;

private:
    struct PlyState {
        UndoMove undo;
        DetailedMove move;
        std::array<Move, kMaxMoves> moves{};
        std::array<Move, kMaxPly + 1> line{};
        bool singleReply = false;
        int depthBound = 0;  // the node's full-width depth
    };

    bool Begin(const Board& board, const GameHistory& history);
    void End();
    int AlphaBeta(int alpha, int beta, int ply, bool pv);
    int SearchMove(const Move& move, int ply, int& alpha, int beta, int searched, bool pv, bool extend);
    int PrepareMoves(int ply, bool quiescence);
    int RootSearch(int value);
    void CopyLine(int ply);
    void Pump();
    void TickTimer();

    EngineHost m_host;
    Evaluator m_eval;
    Killers m_killers;
    SearchLimit m_limit;
    Board m_board;
    GameHistory m_history;
    std::array<PlyState, kMaxPly + 1> m_ply{};
    std::array<Move, kMaxMoves> m_rootMoves{};
    std::array<int, kMaxMoves> m_rootScores{};
    int m_rootCount = 0;
    int m_previousRootCount = 0;
    bool m_rootComplete = false;
    std::array<Move, kMaxPly + 1> m_bestByDepth{};
    std::array<int, kMaxPly + 1> m_valueByDepth{};
    int m_depth = 0;       // nominal depth of the iteration
    int m_extensions = 0;  // plies added by full-width nodes above the current one
    int m_iteration = 0;
    int m_budget = 0;
    int64_t m_start = 0;
    int m_rootSide = 0;
    bool m_background = false;
    int m_code = 0;
    bool m_stop = false;
    bool m_quit = false;
    bool m_busy = false;
    int m_slot = -1;
    int m_timerId = 0;
    bool m_timerRunning = false;
    int m_movesGenerated = 0;
    int m_evaluations = 0;
    int64_t m_nodes = 0;
};
