#include <gtest/gtest.h>

#include "engine/attack_table.h"
#include "engine/board.h"
#include "test_util.h"

namespace {

TEST(AttackWord, CountsPerTypeAndCheapestFirst) {
    AttackWord w;
    w.Add(BISHOP);
    w.Add(KNIGHT);
    w.Add(KING);
    EXPECT_EQ(w.Count(), 3);
    EXPECT_EQ(w.CountOf(KNIGHT), 1);
    EXPECT_EQ(w.CountOf(KING), 1);
    EXPECT_EQ(w.CountOf(EMPTY), 0);
    EXPECT_EQ(w.CountOf(MARKER), 0);
    EXPECT_EQ(w.PopLeastValuable(), KNIGHT);
    EXPECT_EQ(w.PopLeastValuable(), BISHOP);
    EXPECT_EQ(w.PopLeastValuable(), KING);
    EXPECT_EQ(w.PopLeastValuable(), EMPTY);
    EXPECT_FALSE(w.Any());
}

TEST(AttackWord, FieldsHoldEveryReachableCount) {
    // Underpromotions can bring eight knights or eight queens onto the squares around one square.
    const struct {
        int type;
        int count;
    } maxima[] = {{PAWN, 2}, {KNIGHT, 8}, {BISHOP, 4}, {ROOK, 4}, {QUEEN, 8}, {KING, 1}};
    for (const auto& m : maxima) {
        AttackWord w;
        for (int i = 0; i < m.count; ++i) w.Add(m.type);
        EXPECT_EQ(w.CountOf(m.type), m.count) << m.type;
        EXPECT_EQ(w.Count(), m.count);
        for (int other = PAWN; other <= KING; ++other)
            if (other != m.type) {
                EXPECT_EQ(w.CountOf(other), 0) << m.type << " spills into " << other;
            }
    }
    AttackWord all;
    for (const auto& m : maxima)
        for (int i = 0; i < m.count; ++i) all.Add(m.type);
    EXPECT_EQ(all.Count(), 27);
}

TEST(AttackTable, StartPositionCountsDefendedPieces) {
    const Board board;
    const AttackWord a3 = board.Attacks(Sq("a3"), WHITE);
    EXPECT_EQ(a3.Count(), 2);
    EXPECT_EQ(a3.CountOf(PAWN), 1);
    EXPECT_EQ(a3.CountOf(KNIGHT), 1);
    EXPECT_EQ(board.AttackCount(Sq("e2"), WHITE), 4);
    EXPECT_EQ(board.AttackCount(Sq("f3"), WHITE), 3);
    EXPECT_EQ(board.AttackCount(Sq("e4"), WHITE), 0);
    EXPECT_EQ(board.PawnAttacked(Sq("d6"), BLACK), 2);
    EXPECT_EQ(board.AttackCount(NoneSquare, WHITE), 0);
}

TEST(AttackTable, OpeningALineExtendsTheBishop) {
    Board board;
    Play(board, {"e2e4"});
    EXPECT_EQ(board.Attacks(Sq("d5"), WHITE).CountOf(PAWN), 1);
    for (const char* s : {"e2", "d3", "c4", "b5", "a6"})
        EXPECT_EQ(board.Attacks(Sq(s), WHITE).CountOf(BISHOP), 1) << s;
    EXPECT_EQ(board.Attacks(Sq("a6"), WHITE).Count(), 1);
    EXPECT_EQ(CompareWithRebuild(board), "");
}

TEST(AttackTable, EightKnightsOnOneSquareStayCounted) {
    // Only underpromotions get eight knights of one side around one square.
    Board board = FromFen("4k3/8/2N1N3/1N3N2/3r4/1N3N2/2N1N3/4K3 w - - 0 1");
    const AttackWord w = board.Attacks(Sq("d4"), WHITE);
    EXPECT_EQ(w.CountOf(KNIGHT), 8);
    EXPECT_EQ(w.Count(), 8);
    EXPECT_EQ(w.CountOf(BISHOP), 0);
    EXPECT_EQ(w.LeastValuable(), KNIGHT);
    const UndoMove capture(board, Mv("c6d4"));
    board.MakeMove(capture);
    EXPECT_EQ(board.Attacks(Sq("d4"), WHITE).CountOf(KNIGHT), 7);
    EXPECT_EQ(CompareWithRebuild(board), "");
    board.UnmakeMove(capture);
    EXPECT_EQ(board.Attacks(Sq("d4"), WHITE).CountOf(KNIGHT), 8);
    EXPECT_EQ(CompareWithRebuild(board), "");
}

TEST(StaticExchange, PlaysOutTheCapturesOnOneSquare) {
    const struct {
        const char* fen;
        const char* move;
        int expected;
    } cases[] = {
        // Pawn takes an undefended knight.
        {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 192},
        // Queen takes a pawn defended by a pawn.
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 64 - 576},
        // R x P, R x R, B x R: the rook on d8 stands behind the one on d7 and, without x-rays,
        // never recaptures.
        {"3rk3/3r4/8/3p4/8/5B2/8/3RK3 w - - 0 1", "d1d5", 64},
        // Pawn captures onto its last rank and promotes.
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8", 320 + 512},
        // Knight takes a pawn defended once, attacked twice: N x P, P x N, B x P.
        {"4k3/8/2p5/3p4/8/4N3/6B1/4K3 w - - 0 1", "e3d5", 64 - 192 + 64},
    };
    for (const auto& c : cases) {
        const Board board = FromFen(c.fen);
        EXPECT_EQ(StaticExchangeEval(board, Mv(c.move)), c.expected) << c.fen;
    }
}

}  // namespace
