#include "engine/search.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/evaluation.h"
#include "engine/hint_list.h"
#include "engine/random15.h"
#include "fake_host.h"

namespace {

Move Coord(const char* text) {
    return Move(ParseSquare(std::string_view(text, 2)), ParseSquare(std::string_view(text + 2, 2)));
}

struct Search {
    FakeHost host;
    GameHistory history;
    SearchResult result;
    std::unique_ptr<SearchEngine> engine = std::make_unique<SearchEngine>(host.Host());
    Move Think(const Board& board, SearchLimit limit) {
        result.Clear();
        return engine->Think(board, history, limit, false, result);
    }
};

TEST(SearchTest, SolvesMatesAtTheirDepth) {
    struct Case {
        const char* fen;
        int plies;
        int value;
        std::vector<const char*> moves;
        int code;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 4, 9999, {"a1a8"}, RESULT_ENGINE_MATES},
        {"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 4, 9999, {"a8a1"}, RESULT_ENGINE_MATES},
        {"7k/8/8/8/8/8/1R6/R5K1 w - - 0 1", 3, 9997, {"a1a7", "b2b7"}, RESULT_NORMAL},
        {"k7/8/2K5/8/8/8/8/7Q w - - 0 1", 3, 9997, {"c6c7", "h1b7", "h1h7", "c6b6"}, RESULT_NORMAL},
        {"7k/8/8/4K3/8/8/8/Q7 w - - 0 1", 5, 9995, {"a1a7", "a1g1", "e5f6"}, RESULT_NORMAL},
    };
    for (const Case& c : cases) {
        Search s;
        const Move move = s.Think(FromFen(c.fen), SearchLimit(LIMIT_PLIES, c.plies, 0));
        EXPECT_EQ(s.result.value, c.value) << c.fen;
        EXPECT_EQ(s.result.code, c.code) << c.fen;
        bool expected = false;
        for (const char* m : c.moves) expected |= MoveEquals(move, Coord(m));
        EXPECT_TRUE(expected) << c.fen << " played " << move.ToText();
        // A mate ends the deepening once it is seen.
        if (c.value == 9999) {
            EXPECT_EQ(s.result.lastDepth, 1) << c.fen;
        }
        EXPECT_LE(s.result.lastDepth, c.plies) << c.fen;
    }
}

TEST(SearchTest, GameOverAtTheRoot) {
    struct Case {
        const char* fen;
        int code;
    } cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", RESULT_ENGINE_MATED},
        {"k7/8/1Q6/8/8/8/8/7K b - - 0 1", RESULT_STALEMATE},
        {"8/8/4k3/8/8/3K4/8/8 w - - 0 1", RESULT_DRAW},
        {"8/8/4k3/8/5b2/3K4/8/2B5 w - - 0 1", RESULT_DRAW},  // bishops on one colour
        {"8/8/4k3/8/8/3KN3/8/8 b - - 0 1", RESULT_DRAW},
    };
    for (const Case& c : cases) {
        Search s;
        const Move move = s.Think(FromFen(c.fen), SearchLimit(LIMIT_PLIES, 3, 0));
        EXPECT_EQ(s.result.code, c.code) << c.fen;
        EXPECT_TRUE(move.IsNull()) << c.fen;
    }
    Search mated;
    mated.Think(FromFen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"), SearchLimit(LIMIT_PLIES, 2, 0));
    EXPECT_EQ(mated.result.value, -10000);
    // Bishops on squares of different colours can still mate.
    Search opposite;
    EXPECT_FALSE(opposite.Think(FromFen("8/8/4k3/8/8/3K4/8/2B2b2 w - - 0 1"), SearchLimit(LIMIT_PLIES, 2, 0))
                     .IsNull());
    EXPECT_EQ(opposite.result.code, RESULT_NORMAL);
}

TEST(SearchTest, ThreefoldRepetitionBeforeTheSearchIsADraw) {
    Search s;
    Board board;
    for (int round = 0; round < 3; ++round)
        for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8"}) {
            const DetailedMove move(board, Coord(m));
            board.MakeMove(move);
            s.history.Push(board, move);
        }
    EXPECT_TRUE(s.Think(board, SearchLimit(LIMIT_PLIES, 2, 0)).IsNull());
    EXPECT_EQ(s.result.code, RESULT_DRAW);
    EXPECT_EQ(s.history.GetCount(), 12);  // the caller's history is left alone
}

TEST(SearchTest, SingleLegalReplyIsPlayedAfterOneIteration) {
    Search s;
    const Move move = s.Think(FromFen("k7/8/8/8/8/8/1q6/K7 w - - 0 1"), SearchLimit(LIMIT_PLIES, 6, 0));
    EXPECT_TRUE(MoveEquals(move, Coord("a1b2")));
    EXPECT_EQ(s.result.lastDepth, 1);
}

TEST(SearchTest, ResultsDoNotDependOnTheWindowOrOnNesting) {
    const Board board = FromFen("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1");
    Search plain;
    const Move reference = plain.Think(board, SearchLimit(LIMIT_PLIES, 3, 0));
    EXPECT_TRUE(MoveEquals(reference, Coord("h5f7")));  // Scholar's mate
    // A hint search runs from a message dispatched inside the search.
    Search nested;
    int hints = 0;
    int deepest = 0;
    nested.host.onPump = [&] {
        deepest = std::max(deepest, SearchEngine::ActiveSearches());
        if (nested.host.pumps == 5) {
            HintList hint(board, nested.history, nullptr, nested.host.Host());
            hints += hint.Count();
        }
    };
    const Move move = nested.Think(board, SearchLimit(LIMIT_PLIES, 3, 0));
    EXPECT_TRUE(MoveEquals(move, reference));
    EXPECT_EQ(nested.result.value, plain.result.value);
    EXPECT_GT(hints, 0);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

// Each search keeps its own killers, evaluation scratch and pawn cache: two searches running at
// once on two threads find what each finds alone, node for node.
TEST(SearchTest, SearchesOnTwoThreadsDoNotMeet) {
    struct Outcome {
        Move move;
        SearchResult result;
        int64_t nodes = 0;
    };
    auto run = [](const char* fen, int plies) {
        SearchEngine engine{EngineHost{}};
        GameHistory history;
        Outcome out;
        out.move = engine.Think(FromFen(fen), history, SearchLimit(LIMIT_PLIES, plies, 0), false, out.result);
        out.nodes = engine.Nodes();
        return out;
    };
    // A middlegame and a pawn ending: different killers, pawn structures and endgame flags.
    const char* const fens[2] = {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1",
                                 "8/5k2/3p4/2pP4/2P5/4K3/8/8 w - - 0 1"};
    const int plies[2] = {4, 7};
    Outcome alone[2];
    for (int i = 0; i < 2; ++i) alone[i] = run(fens[i], plies[i]);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Outcome together[2];
        std::thread other([&] { together[1] = run(fens[1], plies[1]); });
        together[0] = run(fens[0], plies[0]);
        other.join();
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(fens[i]);
            EXPECT_TRUE(MoveEquals(together[i].move, alone[i].move));
            EXPECT_EQ(together[i].result.value, alone[i].result.value);
            EXPECT_EQ(together[i].nodes, alone[i].nodes);
            EXPECT_EQ(together[i].result.evaluations, alone[i].result.evaluations);
        }
    }
}

TEST(SearchTest, NestingStopsAtTheTableOfActiveSearches) {
    FakeHost host;
    GameHistory history;
    const Board board;
    // Each search, at its first pumped message, starts one more nested hint search.
    std::vector<int> found;  // moves found, by nesting level
    int level = 0;
    host.onPump = [&] {
        if (static_cast<int>(found.size()) > level) return;  // this level has started its search
        ++level;
        found.push_back(-1);
        SearchEngine nested(host.Host());
        Move out[8];
        found[level - 1] = nested.BestMoves(board, history, out, 8);
        --level;
    };
    Move out[8];
    SearchEngine outer(host.Host());
    EXPECT_EQ(outer.BestMoves(board, history, out, 8), 8);
    // The outer search and two nested ones fill the table; a fourth is refused.
    EXPECT_EQ(found, (std::vector<int>{8, 8, 0}));
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

TEST(SearchTest, BestMovesRanksTheWinningCaptureFirst) {
    FakeHost host;
    GameHistory history;
    SearchEngine engine(host.Host());
    Move out[8];
    const Board board = FromFen("k7/8/8/3q4/8/8/8/K2R4 w - - 0 1");
    ASSERT_EQ(engine.BestMoves(board, history, out, 2), 2);
    EXPECT_TRUE(MoveEquals(out[0], Coord("d1d5")));
    EXPECT_EQ(engine.BestMoves(FromFen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"), history, out, 8), 0);
}

TEST(SearchTest, HintListCyclesThroughItsCandidates) {
    FakeHost host;
    GameHistory history;
    const Board board;
    HintList hints(board, history, nullptr, host.Host());
    ASSERT_EQ(hints.Count(), HintList::kCandidates);
    std::vector<Move> seen{g_HintMove};
    for (int i = 1; i < HintList::kCandidates + 1; ++i) {
        hints.Next();
        seen.push_back(g_HintMove);
    }
    for (int i = 1; i < HintList::kCandidates; ++i) EXPECT_FALSE(MoveEquals(seen[i], seen[0]));
    EXPECT_TRUE(MoveEquals(seen[HintList::kCandidates], seen[0]));
    EXPECT_EQ(host.waits, 1);
}

TEST(SearchTest, BudgetByLimitType) {
    struct Case {
        SearchLimit limit;
        int plies;
        int used;
        int budget;
    } cases[] = {
        {{LIMIT_SECONDS, 5, 0}, 10, 0, 5},
        {{LIMIT_GAME, 0, 5}, 40, 100, 5},        // (300 - 100) / (60 - 20)
        {{LIMIT_GAME, 0, 5}, 100, 0, 300 / 15},  // move 50: 65 expected moves
        {{LIMIT_GAME, 0, 5}, 158, 0, 0},         // move 79: none left
        {{LIMIT_GAME, 0, 5}, 40, 400, 0},        // past the allowance
        {{LIMIT_TOURNAMENT, 40, 120}, 0, 0, 144},
        {{LIMIT_TOURNAMENT, 0, 120}, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchEngine::ComputeBudget(c.limit, c.plies, c.used), c.budget)
            << c.limit.GetType() << " " << c.plies;
}

TEST(SearchTest, TimeLimitsStopAtTheTick) {
    struct Case {
        SearchLimit limit;
        int used;
        int elapsed;
    } cases[] = {
        {{LIMIT_SECONDS, 5, 0}, 0, 6},        // the first tick after more than 5 seconds
        {{LIMIT_GAME, 0, 5}, 0, 6},           // 300 s for 60 moves: 5 s
        {{LIMIT_GAME, 0, 5}, 400, 1},         // no budget: the first tick
        {{LIMIT_TOURNAMENT, 40, 10}, 0, 13},  // 10 minutes for 40 moves: 12 s
    };
    for (const Case& c : cases) {
        Search s;
        s.host.stepMs = 1;
        s.host.used[1] = c.used;
        const Move move = s.Think(Board(), c.limit);
        EXPECT_FALSE(move.IsNull());
        EXPECT_EQ(s.result.elapsed, c.elapsed);
        EXPECT_EQ(s.host.ticks, c.elapsed);  // the game clock keeps running while the engine thinks
        EXPECT_EQ(s.result.code, RESULT_NORMAL);
        EXPECT_LT(s.result.lastDepth, 20);
        EXPECT_EQ(s.host.started, std::vector<int>{2});
        EXPECT_TRUE(s.host.timers.empty());  // stopped at the end
    }
}

TEST(SearchTest, ClearBestMoveStopsTimedGamesEarly) {
    // One move in a minute: a 48-second budget. A free queen is the only sensible move, so once a
    // third of the budget is gone in the third iteration the search stops.
    Search s;
    s.host.stepMs = 100;
    const Move move =
        s.Think(FromFen("k7/8/8/3q4/8/8/8/K2R4 w - - 0 1"), SearchLimit(LIMIT_TOURNAMENT, 1, 1));
    EXPECT_TRUE(MoveEquals(move, Coord("d1d5")));
    EXPECT_GE(s.result.lastDepth, 3);
    EXPECT_GT(3 * s.result.elapsed, 48);
    EXPECT_LT(s.result.elapsed, 48);
}

TEST(SearchTest, PlyLimitIgnoresTheClock) {
    Search s;
    s.host.stepMs = 50;  // seconds race by
    s.Think(Board(), SearchLimit(LIMIT_PLIES, 3, 0));
    EXPECT_EQ(s.result.lastDepth, 3);
    EXPECT_EQ(s.result.completedDepth, 3);
    EXPECT_GT(s.host.ticks, 0);
}

TEST(SearchTest, CloseRequestStopsTheSearch) {
    Search s;
    s.host.closeAtPump = 300;
    const Move move = s.Think(Board(), SearchLimit(LIMIT_PLIES, 6, 0));
    EXPECT_EQ(s.result.code, RESULT_STOPPED);
    EXPECT_EQ(s.host.closesPosted, 1);
    EXPECT_EQ(s.host.pumps, 300);  // nothing more is taken from the queue
    EXPECT_TRUE(IsLegal(Board(), move));
    EXPECT_TRUE(s.host.timers.empty());
}

TEST(SearchTest, NoTimerNoSearch) {
    Search s;
    s.host.refuseTimers = true;
    EXPECT_TRUE(s.Think(Board(), SearchLimit(LIMIT_SECONDS, 5, 0)).IsNull());
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"Too many clocks or timers!"});
    EXPECT_FALSE(s.engine->IsBusy());
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

TEST(SearchTest, RandomizeMovesKeepsItsFormula) {
    FakeHost host;
    SearchEngine engine(host.Host());
    const Board board = FromFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
    const int plain = engine.Evaluate(board);
    host.randomize = true;
    EngineRandom().Seed(7);
    Random15 expected;
    expected.Seed(7);
    // With a 15-bit generator (r / 16) * 6 / 134217727 is always 0: the term is a constant -6.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine.Evaluate(board), plain - 6);
    for (int i = 0; i < 3; ++i) expected.Next();
    EXPECT_EQ(EngineRandom().Next(), expected.Next());  // one draw per evaluation
}

TEST(SearchTest, RandomGamesAlwaysGetALegalMove) {
    // Positions from random play (promotions and bare kings included) searched at a small depth:
    // every move returned is legal, and the caller's board and history stay as they were.
    Random15 random;
    random.Seed(2024);
    for (int game = 0; game < 8; ++game) {
        Board board;
        GameHistory history;
        for (int ply = 0; ply < 160; ++ply) {
            MoveList legal;
            if (GenerateLegal(board, legal) == 0) break;
            const DetailedMove move(board, legal[random.Next() % legal.size()]);
            board.MakeMove(move);
            history.Push(board, move);
            if (ply % 40 != 39) continue;
            const Board before = board;
            Search s;
            s.history = history;
            const Move best = s.Think(board, SearchLimit(LIMIT_PLIES, 2, 0));
            EXPECT_TRUE(board == before);
            EXPECT_EQ(s.history.GetCount(), history.GetCount());
            MoveList now;
            if (GenerateLegal(board, now) == 0 || s.result.code == RESULT_DRAW) {
                EXPECT_TRUE(best.IsNull());
            } else {
                EXPECT_TRUE(IsLegal(board, best)) << GetFen(board);
            }
        }
    }
}

TEST(SearchTest, ResignsOnlyWhenAllowed) {
    const Board lost = FromFen("k7/8/8/8/8/8/8/KQR5 b - - 0 1");
    for (bool allowed : {false, true}) {
        Search s;
        s.host.canResign = allowed;
        s.Think(lost, SearchLimit(LIMIT_PLIES, 2, 0));
        EXPECT_EQ(s.result.code, allowed ? RESULT_RESIGNS : RESULT_NORMAL);
    }
}

}  // namespace
