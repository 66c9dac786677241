#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/movegen.h"
#include "test_util.h"

namespace {

TEST(MakeMove, DoubleStepSquaresLastOnePly) {
    Board board;
    Play(board, {"e2e4"});
    EXPECT_EQ(board.EnPassantSquare(WHITE), Sq("e4"));
    EXPECT_EQ(board.SideToMove(), BLACK);
    Play(board, {"g8f6"});
    EXPECT_TRUE(board.EnPassantSquare(WHITE).IsNone());
    EXPECT_TRUE(board.EnPassantSquare(BLACK).IsNone());
}

TEST(MakeMove, EnPassantOpensTheRank) {
    Board board = FromFen("4k3/8/8/3pP2R/8/8/8/4K3 w - d6 0 1");
    const UndoMove undo(board, Mv("e5d6"));
    board.MakeMove(undo);
    EXPECT_TRUE(board.At(Sq("d5")).IsEmpty());
    for (const char* s : {"g5", "f5", "e5", "d5", "c5", "b5", "a5"})
        EXPECT_EQ(board.Attacks(Sq(s), WHITE).CountOf(ROOK), 1) << s;
    EXPECT_EQ(CompareWithRebuild(board), "");
    board.UnmakeMove(undo);
    EXPECT_TRUE(SamePosition(board, FromFen("4k3/8/8/3pP2R/8/8/8/4K3 w - d6 0 1")));
}

TEST(MakeMove, CastlingKeepsBothSlotsAndTakingItBackSwapsThem) {
    Board board;
    Play(board, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"});
    const UndoMove castle(board, Mv("e1g1"));
    board.MakeMove(castle);
    EXPECT_EQ(board.PieceSlot(WHITE, 12), Sq("g1"));
    EXPECT_EQ(board.PieceSlot(WHITE, 15), Sq("f1"));
    EXPECT_EQ(board.CastleStatus(WHITE), CASTLED_KING_SIDE);
    EXPECT_EQ(board.RooksOnFile(6, WHITE), 1);
    EXPECT_EQ(CompareWithRebuild(board), "");
    board.UnmakeMove(castle);
    EXPECT_EQ(board.PieceSlot(WHITE, 12), Sq("h1"));
    EXPECT_EQ(board.PieceSlot(WHITE, 15), Sq("e1"));
    EXPECT_EQ(board.CastleStatus(WHITE), CASTLE_BOTH);
    EXPECT_EQ(CompareWithRebuild(board), "");
}

TEST(MakeMove, MoversTakeTheFirstFreeSlotBeforeTheirOwn) {
    Board board;
    Play(board, {"e2e4", "d7d5", "e4d5"});
    EXPECT_TRUE(board.PieceSlot(BLACK, 11).IsNone());  // the d-pawn's slot is freed
    // The queen recaptures from slot 3 and keeps it; the white pawn's slot 4 is freed, and the
    // b1 knight (slot 9) moves into it.
    Play(board, {"d8d5", "b1c3"});
    EXPECT_EQ(board.PieceSlot(WHITE, 4), Sq("c3"));
    EXPECT_TRUE(board.PieceSlot(WHITE, 9).IsNone());
    Play(board, {"a7a6", "c3d5"});
    EXPECT_TRUE(board.PieceSlot(BLACK, 3).IsNone());
    // The g8 knight (slot 6) finds the queen's slot free before its own.
    Play(board, {"g8f6"});
    EXPECT_EQ(board.PieceSlot(BLACK, 3), Sq("f6"));
    EXPECT_TRUE(board.PieceSlot(BLACK, 6).IsNone());
    EXPECT_EQ(CompareWithRebuild(board), "");
}

TEST(MakeMove, CastleStatusFollowsKingsAndRooks) {
    const struct {
        const char* fen;
        std::vector<std::string> moves;
        int colour;
        int status;
    } cases[] = {
        {"r3k2r/1B6/8/8/8/8/8/4K3 w kq - 0 1", {"b7a8"}, BLACK, CASTLE_KING_SIDE},
        {"r3k2r/6B1/8/8/8/8/8/4K3 w kq - 0 1", {"g7h8"}, BLACK, CASTLE_QUEEN_SIDE},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"h1h4", "e8e7", "h4a4"}, WHITE, CASTLE_QUEEN_SIDE},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"h1h4", "e8e7", "a1a4"}, WHITE, CASTLE_NONE},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1e2"}, WHITE, CASTLE_NONE},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1g1", "e8e7", "g1h2"}, WHITE, CASTLED_KING_SIDE},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {"e1c1", "e8e7", "c1b1"}, WHITE, CASTLED_QUEEN_SIDE},
    };
    for (const auto& c : cases) {
        Board board = FromFen(c.fen);
        Play(board, c.moves);
        EXPECT_EQ(board.CastleStatus(c.colour), c.status) << c.fen << " " << c.moves.back();
        EXPECT_EQ(CompareWithRebuild(board), "");
    }
}

TEST(MakeMove, PromotionsChangeMaterialAndFileCounts) {
    const char* fen = "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1";
    for (int type : {KNIGHT, ROOK}) {
        Board board = FromFen(fen);
        const Board before = board;
        const UndoMove undo(board, Move(Sq("b7"), Sq("b8"), type));
        board.MakeMove(undo);
        EXPECT_EQ(board.At(Sq("b8")), Piece::Make(type, WHITE));
        EXPECT_EQ(board.GetMaterial(WHITE).Count(PAWN), 0);
        EXPECT_EQ(board.GetMaterial(WHITE).Count(type), 1);
        EXPECT_EQ(board.PawnsOnFile(2, WHITE), 0);
        EXPECT_EQ(board.RooksOnFile(2, WHITE), type == ROOK ? 1 : 0);
        EXPECT_EQ(CompareWithRebuild(board), "");
        board.UnmakeMove(undo);
        EXPECT_TRUE(SamePosition(board, before));
        EXPECT_EQ(board.PawnsOnFile(2, WHITE), 1);
        EXPECT_EQ(board.RooksOnFile(2, WHITE), 0);
    }
}

TEST(MakeMove, NullMoveOnlyPassesTheTurn) {
    Board board;
    Play(board, {"e2e4"});
    const Board before = board;
    const UndoMove undo(board, NullMove);
    EXPECT_EQ(board.MakeMove(undo), WHITE);
    EXPECT_EQ(board.Hash(), before.Hash() & ~1u);
    EXPECT_EQ(board.EnPassantSquare(WHITE), Sq("e4"));
    board.UnmakeMove(undo);
    EXPECT_TRUE(board == before);
}

// A record built from an empty square (a caller out of step with the board) must not write a
// piece that is not there into the lists: it passes the turn and leaves the position alone.
TEST(MakeMove, RecordFromAnEmptySquareOnlyPassesTheTurn) {
    Board board;
    Play(board, {"g1f3", "g8f6"});
    const Board before = board;
    const UndoMove undo(board, Sq("g1"), Sq("f3"), kNoPromotion);
    EXPECT_EQ(board.MakeMove(undo), BLACK);
    for (int s = 0; s < 64; ++s) EXPECT_EQ(board.At(Square(s)), before.At(Square(s)));
    EXPECT_TRUE(board.GetAttackTable() == before.GetAttackTable());
    EXPECT_EQ(board.Hash(), before.Hash() | 1u);
    board.UnmakeMove(undo);
    EXPECT_TRUE(board == before);
}

// Taking a move back from the journal its make wrote leaves the board exactly as searching the
// lines again does, also for a move that changes more lines than the journal has room for.
TEST(MakeMove, TakingBackFromTheJournalEqualsSearchingTheLines) {
    const struct {
        const char* fen;
        const char* move;
        bool overflows;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", false},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "f3f6", false},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "e2a6", false},
        // Eight sliders see the knight's square and a queen sees where it lands.
        {"k2rq3/B5b1/8/8/r2N3R/8/8/B2R2bK w - - 0 1", "d4e6", true},
    };
    for (const auto& c : cases) {
        const Board before = FromFen(c.fen);
        Board journaled = before, searched = before;
        UndoMove record(journaled, Mv(c.move));
        const UndoMove plain(searched, Mv(c.move));
        journaled.MakeMove(record);
        searched.MakeMove(plain);
        EXPECT_TRUE(journaled == searched) << c.move;
        EXPECT_EQ(record.Journal().count > AttackJournal::kCapacity, c.overflows) << c.move;
        journaled.UnmakeMove(record);
        searched.UnmakeMove(plain);
        EXPECT_TRUE(journaled == searched) << c.move;
        EXPECT_TRUE(SamePosition(journaled, before)) << c.move;
        EXPECT_TRUE(journaled.GetAttackTable() == before.GetAttackTable()) << c.move;
    }
}

// Long random games, with every incrementally kept field compared against a rebuild after every
// make and every unmake, and the whole game taken back to the starting board.
TEST(MakeMove, RandomGamesKeepEveryFieldInStep) {
    std::mt19937 random(20261231);
    std::vector<std::string> starts;
    for (const auto& c : PerftSuite()) starts.push_back(c.fen);
    // Pawns about to promote on both sides, so underpromotions turn up often.
    starts.push_back("7k/PPPP4/8/8/8/8/4pppp/K7 w - - 0 1");
    starts.push_back("r3k2r/pPp2ppp/8/3pP3/8/8/PpP2PPP/R3K2R w KQkq d6 0 1");
    int checked = 0;
    for (int game = 0; game < 60; ++game) {
        Board board = FromFen(starts[game % starts.size()]);
        const Board start = board;
        std::vector<UndoMove> line;
        for (int ply = 0; ply < 160; ++ply) {
            MoveList legal;
            if (GenerateLegal(board, legal) == 0) break;
            const Move move = legal[static_cast<int>(random() % legal.size())];
            line.emplace_back(board, move);
            board.MakeMove(line.back());
            ASSERT_EQ(CompareWithRebuild(board), "")
                << "after " << line.back().ToText() << " in game " << game;
            ++checked;
        }
        while (!line.empty()) {
            board.UnmakeMove(line.back());
            ASSERT_EQ(CompareWithRebuild(board), "")
                << "taking back " << line.back().ToText() << " in game " << game;
            line.pop_back();
        }
        EXPECT_TRUE(SamePosition(board, start)) << "game " << game;
    }
    EXPECT_GT(checked, 3000);
}

}  // namespace
