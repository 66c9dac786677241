/*
 * Tests how moves are ranked before they are searched and which ones the quiescence filter drops.
 * Positions come from FEN strings through FromFen, moves are built from square names, and expected
 * scores or decisions sit in case tables. OrderMoves rearranges the caller's array in place, so
 * its tests generate a list, order it, and compare the array with a saved copy or with known
 * moves.
 */
#include "engine/move_order.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/movegen.h"
#include "engine/search.h"
#include "fake_host.h"

namespace {

// Without the third argument this is an ordinary move; a promotion has to name its piece, as in
// the e7-d8 cases below.
Move M(const char* from, const char* to, int promotion = kNoPromotion) {
    return Move(ParseSquare(from), ParseSquare(to), promotion);
}

// The score depends on whether the target is defended. The two e7-d8 rows differ only in the black
// king's square: on a8 it leaves the rook unguarded and the score is 320, on c8 it guards d8 and
// the score drops to 32. The queen's capture on d5 runs into the pawn on c6, yet -32 + 40 = 8
// still beats the 0 of a quiet move.
TEST(MoveOrderTest, CaptureScoreAtTheRoot) {
    struct Case {
        const char* fen;
        Move move;
        int score;
    } cases[] = {
        {"k7/8/8/3q4/4P3/8/8/K7 w - - 0 1", M("e4", "d5"), 576},               // undefended queen
        {"k7/8/2p5/3p4/8/8/3Q4/K7 w - - 0 1", M("d2", "d5"), -512 / 16 + 40},  // loses the queen
        {"k7/8/8/3n4/8/2B5/8/K7 w - - 0 1", M("c3", "d5"), 192},
        {"k2r4/4P3/8/8/8/8/8/K7 w - - 0 1", M("e7", "d8", QUEEN), 320},  // undefended promotion
        {"2kr4/4P3/8/8/8/8/8/K7 w - - 0 1", M("e7", "d8", QUEEN), 32},   // defended promotion
        {"k7/8/8/3pP3/8/8/8/K7 w - d6 0 1", M("e5", "d6"), 0},           // en passant lands on nothing
        {"k7/8/8/8/8/8/8/K6R w - - 0 1", M("h1", "h8"), 0},
    };
    for (const Case& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(CaptureScore(&board, c.move), c.score) << c.fen;
    }
}

TEST(MoveOrderTest, InnerNodeBringsEightCapturesForward) {
    // The queen has eight captures around it, the knight two more later in the list.
    Board board = FromFen("k7/8/8/3ppp2/3pQp2/p1pppp2/8/1N5K w - - 0 1");
    Move moves[kMaxMoves];
    const int n = MoveGenerator(&board).Generate(moves);
    // The generated order must be copied now, because ordering overwrites the array.
    std::vector<Move> before(moves, moves + n);
    Killers killers;
    Evaluator eval;
    OrderMoves(&board, moves, n, 1, killers, eval);
    std::vector<int> knightCaptures;
    // Indexes are kept rather than moves, so the same slots can be checked after ordering.
    for (int i = 0; i < n; ++i)
        if (before[i].From() == ParseSquare("b1") && !board.At(before[i].To()).IsEmpty())
            knightCaptures.push_back(i);
    ASSERT_EQ(knightCaptures.size(), 2u);
    for (int i : knightCaptures) EXPECT_TRUE(MoveEquals(moves[i], before[i]));  // they keep their places
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(moves[i].From(), ParseSquare("e4"));
        EXPECT_FALSE(board.At(moves[i].To()).IsEmpty());
    }
    // Ordering may only rearrange: a move lost or duplicated by a swap would fail here.
    EXPECT_TRUE(std::is_permutation(moves, moves + n, before.begin(),
                                    [](const Move& a, const Move& b) { return MoveEquals(a, b); }));
}

TEST(MoveOrderTest, KillerFollowsBetterCaptures) {
    Board board = FromFen("k7/8/8/3q4/8/8/8/K2R3N w - - 0 1");
    Move moves[kMaxMoves];
    const int n = MoveGenerator(&board).Generate(moves);
    Killers killers;
    Evaluator eval;
    // Stored under 2, the same number OrderMoves gets below. The knight move captures nothing, so
    // it belongs behind the rook's capture of the queen.
    killers.Set(M("h1", "g3"), 2);
    OrderMoves(&board, moves, n, 2, killers, eval);
    EXPECT_TRUE(MoveEquals(moves[0], M("d1", "d5")));
    EXPECT_TRUE(MoveEquals(moves[1], M("h1", "g3")));
    // Lists of none or one move are left as they are.
    OrderMoves(&board, moves, 0, 2, killers, eval);
    Move one[1] = {M("a1", "b1")};
    OrderMoves(&board, one, 1, 3, killers, eval);
    EXPECT_TRUE(MoveEquals(one[0], M("a1", "b1")));
    killers.Clear();
    EXPECT_TRUE(killers.Get(2).IsNull());
}

TEST(MoveOrderTest, QuiescenceFilter) {
    FakeHost host;
    // The engine is handed pointers to the host, so the host is declared first and destroyed last.
    SearchEngine engine(host.Host());
    struct Case {
        const char* what;
        const char* fen;
        Move move;
        int ply;
        bool inCheck;
        bool skipped;
    } cases[] = {
        {"inside the horizon", "7k/8/8/8/8/8/8/6K1 w - - 0 1", M("g1", "g2"), 2, false, false},
        {"quiet move", "7k/8/8/8/8/8/8/6K1 w - - 0 1", M("g1", "g2"), 3, false, true},
        {"quiet move in check", "7k/8/8/8/8/8/8/6K1 w - - 0 1", M("g1", "g2"), 5, true, false},
        {"quiet move in check, deeper", "7k/8/8/8/8/8/8/6K1 w - - 0 1", M("g1", "g2"), 6, true, true},
        {"promotion", "7k/3P4/8/8/8/8/8/7K w - - 0 1", M("d7", "d8", QUEEN), 3, false, false},
        {"too deep even for a promotion", "7k/3P4/8/8/8/8/8/7K w - - 0 1", M("d7", "d8", QUEEN), 7, false,
         true},
        {"winning capture", "7k/8/3p4/8/8/8/3R4/7K w - - 0 1", M("d2", "d6"), 3, false, false},
        {"losing knight capture", "7k/8/3p4/1N3n2/8/8/8/7K w - - 0 1", M("b5", "d6"), 3, false, true},
        {"losing rook capture, rook behind", "7k/8/3p4/5n2/8/8/3R4/3R3K w - - 0 1", M("d2", "d6"), 3, false,
         false},
        {"losing rook capture, bishop behind", "7k/8/3p4/5n2/8/8/3R4/3B3K w - - 0 1", M("d2", "d6"), 3, false,
         true},
        {"losing capture onto a pawn's square", "7k/4p3/3p4/8/8/8/3R4/3R3K w - - 0 1", M("d2", "d6"), 3,
         false, true},
    };
    for (const Case& c : cases) {
        Board board = FromFen(c.fen);
        // The argument 3 is the horizon: the same quiet move is kept at ply 2 and skipped at ply
        // 3. The check flag is passed in, not derived from the board, and extends quiet moves to
        // ply 5 but not 6.
        EXPECT_EQ(engine.SkipInQuiescence(board, c.ply, 3, c.move, c.inCheck), c.skipped) << c.what;
    }
}

}  // namespace
