#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/perft.h"
#include "test_util.h"

namespace {

std::vector<std::string> Texts(const Board& board, bool capturesOnly = false) {
    MoveList list;
    MoveGenerator(&board).Generate(list, capturesOnly);
    std::vector<std::string> out;
    for (const Move& m : list) out.push_back(m.ToText());
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

TEST(MoveGenerator, StartPositionOrder) {
    const std::vector<std::string> expected = {"a2-a3", "a2-a4", "b2-b3", "b2-b4", "c2-c3", "c2-c4", "d2-d3",
                                               "d2-d4", "e2-e3", "e2-e4", "f2-f3", "f2-f4", "g2-g3", "g2-g4",
                                               "h2-h3", "h2-h4", "b1-c3", "b1-a3", "g1-h3", "g1-f3"};
    EXPECT_EQ(Texts(Board()), expected);
}

TEST(MoveGenerator, BlackListFollowsItsSlots) {
    Board board;
    Play(board, {"e2e4"});
    const std::vector<std::string> moves = Texts(board);
    const std::vector<std::string> head(moves.begin(), moves.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"b8-a6", "b8-c6", "g8-f6", "g8-h6", "a7-a6", "a7-a5", "b7-b6",
                                              "b7-b5"}));
}

// The whole order of the list, one small position per kind of piece. Opening books store moves
// as indexes into this list, so any change of order reads different moves out of a book.
TEST(MoveGenerator, OrderOfEveryPieceKind) {
    const struct {
        const char* kind;
        const char* fen;
        const char* moves;
    } cases[] = {
        // Step, double step, capture toward file - 1, toward file + 1; the king's table order is
        // -7, -9, +9, +7, -8, +8, +1, -1, each only when on the board.
        {"white pawn", "7k/8/8/8/8/2p1p3/3P4/K7 w - - 0 1", "d2-d3 d2-d4 d2-c3 d2-e3 a1-b2 a1-a2 a1-b1"},
        {"black pawn", "7k/3p4/2P1P3/8/8/8/8/K7 b - - 0 1", "h8-g7 h8-h7 h8-g8 d7-d6 d7-d5 d7-c6 d7-e6"},
        {"en passant", "k7/8/8/3pP3/8/8/8/7K w - d6 0 1", "e5-e6 e5-d6 h1-g2 h1-h2 h1-g1"},
        {"promotion", "k4r1r/6P1/8/8/8/8/8/K7 w - - 0 1",
         "g7-g8=Q g7-g8=R g7-g8=B g7-g8=N g7-f8=Q g7-f8=R g7-f8=B g7-f8=N g7-h8=Q g7-h8=R g7-h8=B g7-h8=N "
         "a1-b2 a1-a2 a1-b1"},
        // Knight offsets -15, +15, -17, +17, -6, +6, +10, -10.
        {"knight", "k7/8/8/3N4/8/8/8/7K w - - 0 1",
         "d5-e7 d5-c3 d5-c7 d5-e3 d5-f6 d5-b4 d5-f4 d5-b6 h1-g2 h1-h2 h1-g1"},
        // Diagonal rays up-right, up-left, down-right, down-left, nearest square first.
        {"bishop", "k7/8/1p6/8/3B4/8/8/7K w - - 0 1",
         "d4-e5 d4-f6 d4-g7 d4-h8 d4-c5 d4-b6 d4-e3 d4-f2 d4-g1 d4-c3 d4-b2 d4-a1 h1-g2 h1-h2 h1-g1"},
        // Orthogonal rays up, down, right, left.
        {"rook", "k7/8/8/3p4/8/8/3R4/7K w - - 0 1",
         "d2-d3 d2-d4 d2-d5 d2-d1 d2-e2 d2-f2 d2-g2 d2-h2 d2-c2 d2-b2 d2-a2 h1-g2 h1-h2 h1-g1"},
        // All four diagonal rays before the orthogonal ones.
        {"queen", "k7/8/8/8/8/2p5/1Q6/7K w - - 0 1",
         "b2-c3 b2-a3 b2-c1 b2-a1 b2-b3 b2-b4 b2-b5 b2-b6 b2-b7 b2-b8 b2-b1 b2-c2 b2-d2 b2-e2 b2-f2 b2-g2 "
         "b2-h2 b2-a2 h1-g2 h1-h2 h1-g1"},
        // Castling king side, then queen side, then the pieces in slot (square) order.
        {"king and castling", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
         "e8-g8 e8-c8 a8-a7 a8-a6 a8-a5 a8-a4 a8-a3 a8-a2 a8-a1 a8-b8 a8-c8 a8-d8 e8-f7 e8-d7 e8-e7 e8-f8 "
         "e8-d8 h8-h7 h8-h6 h8-h5 h8-h4 h8-h3 h8-h2 h8-h1 h8-g8 h8-f8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string listed;
        for (const std::string& m : Texts(FromFen(c.fen))) listed += (listed.empty() ? "" : " ") + m;
        EXPECT_EQ(listed, c.moves);
    }
}

TEST(MoveGenerator, CastlingComesFirstAndPiecesByDestinationOrder) {
    const Board board = FromFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    const std::vector<std::string> moves = Texts(board);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], "e1-g1");
    EXPECT_EQ(moves[1], "e1-c1");
    // The a1 rook (slot 0) next: up the file first, then right along the rank.
    EXPECT_EQ(moves[2], "a1-a2");
    EXPECT_EQ(moves[9], "a1-b1");
}

TEST(MoveGenerator, PromotionsQueenFirstAlsoInCapturesOnlyMode) {
    const Board board = FromFen("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
    for (bool capturesOnly : {false, true}) {
        const std::vector<std::string> moves = Texts(board, capturesOnly);
        const std::vector<std::string> head(moves.begin(), moves.begin() + 4);
        EXPECT_EQ(head, (std::vector<std::string>{"e7-e8=Q", "e7-e8=R", "e7-e8=B", "e7-e8=N"}));
    }
    EXPECT_EQ(Texts(board, true).size(), 4u);
}

TEST(MoveGenerator, CapturesOnlyKeepsEnPassantAndDropsPushes) {
    const Board board = FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const std::vector<std::string> captures = Texts(board, true);
    EXPECT_EQ(captures, (std::vector<std::string>{"e5-d6"}));
    EXPECT_TRUE(Contains(Texts(board), "e5-e6"));
}

TEST(MoveGenerator, CastlingNeedsFreeUnattackedSquares) {
    const struct {
        const char* fen;
        bool kingSide;
        bool queenSide;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false},   // b1 occupied blocks O-O-O
        {"4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1", false, true},   // f1 occupied
        {"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", false, true},  // the king would cross the attacked f1
        {"4k3/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", true, false},  // ... or the attacked d1
        {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false},     // status allows king side only
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},
        {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", false, true},
        {"1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},  // b1 attacked, king does not cross it
        {"4k3/8/8/8/8/8/8/R3K1r1 w Q - 0 1", false, false},  // king in check
    };
    for (const auto& c : cases) {
        const std::vector<std::string> moves = Texts(FromFen(c.fen));
        EXPECT_EQ(Contains(moves, "e1-g1"), c.kingSide) << c.fen;
        EXPECT_EQ(Contains(moves, "e1-c1"), c.queenSide) << c.fen;
    }
}

TEST(MoveGenerator, EvasionsOfKnightAndDoubleCheck) {
    // Knight check: capture the knight or move the king, never interpose.
    const Board knight = FromFen("4k3/8/8/8/8/3n4/8/R3K2R w KQ - 0 1");
    for (const std::string& m : Texts(knight)) EXPECT_TRUE(m.rfind("e1", 0) == 0 || m.substr(3) == "d3") << m;
    // Double check by rook and knight: king moves only.
    const Board twice = FromFen("4r1k1/8/8/8/8/3n4/8/R3K2R w KQ - 0 1");
    for (const std::string& m : Texts(twice)) EXPECT_EQ(m.substr(0, 2), "e1") << m;
    // Rook check down the e-file: the king cannot step back along it to e1's far side.
    const Board file = FromFen("4r1k1/8/8/8/8/8/4K3/8 w - - 0 1");
    const std::vector<std::string> moves = Texts(file);
    EXPECT_FALSE(Contains(moves, "e2-e1"));
    EXPECT_FALSE(Contains(moves, "e2-e3"));
    EXPECT_TRUE(Contains(moves, "e2-d1"));
}

TEST(MoveGenerator, PinsAreSeenOnlyWithNothingBetween) {
    Board board = FromFen("4r1k1/8/8/4N3/8/8/4B3/4K3 w - - 0 1");
    Square pinner;
    Piece piece;
    int direction = 0;
    // The bishop on e2 stands directly in front of the king with the knight between it and the
    // rook: the knight is not pinned either, the bishop is the one that shields the king.
    EXPECT_FALSE(board.IsPinned(Sq("e5"), pinner, piece, direction));
    EXPECT_FALSE(board.IsPinned(Sq("e2"), pinner, piece, direction));
    Board pinned = FromFen("4r1k1/8/8/4N3/8/8/8/4K3 w - - 0 1");
    EXPECT_TRUE(pinned.IsPinned(Sq("e5"), pinner, piece, direction));
    EXPECT_EQ(pinner, Sq("e8"));
    EXPECT_EQ(piece, Piece::Make(ROOK, BLACK));
    EXPECT_EQ(direction, -8);
    EXPECT_TRUE(ExposesKing(pinned, Sq("e5"), Sq("d7")));
}

TEST(MoveGenerator, MoversToListsPiecesInOrder) {
    const Board board = FromFen("4k3/8/8/8/1Q6/2N5/3P4/R3K3 w - - 0 1");
    Square out[kMaxMovers];
    // d3 is empty: only the pawn's step reaches it (the knight and the queen do not).
    int n = board.MoversTo(Sq("d3"), WHITE, out);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(out[0], Sq("d2"));
    // a4: the knight from c3, then the queen along the rank, then the rook up the file.
    n = board.MoversTo(Sq("a4"), WHITE, out);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(out[0], Sq("c3"));
    EXPECT_EQ(out[1], Sq("a1"));  // orthogonal ray 1 (down) comes before orthogonal ray 2 (right)
    EXPECT_EQ(out[2], Sq("b4"));
}

TEST(MoveGenerator, PerftMatchesThePublishedCounts) {
    for (const auto& c : PerftSuite()) {
        Board board = FromFen(c.fen);
        for (size_t depth = 1; depth <= c.counts.size(); ++depth)
            EXPECT_EQ(Perft(board, static_cast<int>(depth)), c.counts[depth - 1])
                << c.name << " depth " << depth;
        EXPECT_TRUE(SamePosition(board, FromFen(c.fen))) << c.name;
    }
}

// In check, the generator's evasions are exactly the legal moves found by trying every
// destination of every piece on a copy of the board.
TEST(MoveGenerator, EvasionsEqualABruteForceFilter) {
    std::mt19937 random(7);
    int positions = 0;
    for (int game = 0; game < 400 && positions < 300; ++game) {
        Board board = FromFen(PerftSuite()[game % PerftSuite().size()].fen);
        for (int ply = 0; ply < 80; ++ply) {
            MoveList legal;
            if (GenerateLegal(board, legal) == 0) break;
            if (!board.NotInCheck()) {
                ++positions;
                std::set<std::tuple<int, int, int>> expected, actual;
                const int side = board.SideToMove();
                for (int slot = 0; slot < 16; ++slot) {
                    const Square from = board.PieceSlot(side, slot);
                    if (from.IsNone()) continue;
                    Square targets[kMaxTargets];
                    const int n = board.TargetSquares(from, targets);
                    for (int i = 0; i < n; ++i) {
                        const bool promotes = board.At(from).Type() == PAWN && targets[i].Rank(side) == 8;
                        for (int promotion : promotes ? std::vector<int>{QUEEN, ROOK, BISHOP, KNIGHT}
                                                      : std::vector<int>{kNoPromotion}) {
                            Board scratch = board;
                            const Move m(from, targets[i], promotion);
                            scratch.MakeMove(DetailedMove(board, m));
                            if (!scratch.KingAttacked(side))
                                expected.insert({from.Index(), targets[i].Index(), promotion});
                        }
                    }
                }
                Move evasions[kMaxMoves];
                const int n = MoveGenerator(&board).GenerateEvasions(evasions);
                for (int i = 0; i < n; ++i) {
                    Board scratch = board;
                    scratch.MakeMove(DetailedMove(board, evasions[i]));
                    EXPECT_FALSE(scratch.KingAttacked(side)) << GetFen(board) << " " << evasions[i].ToText();
                    EXPECT_TRUE(actual
                                    .insert({evasions[i].From().Index(), evasions[i].To().Index(),
                                             evasions[i].Promotion()})
                                    .second)
                        << "listed twice: " << evasions[i].ToText();
                }
                EXPECT_EQ(actual, expected) << GetFen(board);
            }
            // Prefer checking moves so that check positions come up often.
            Move chosen = legal[static_cast<int>(random() % legal.size())];
            for (const Move& m : legal) {
                Board scratch = board;
                scratch.MakeMove(DetailedMove(board, m));
                if (!scratch.NotInCheck() && random() % 2 == 0) {
                    chosen = m;
                    break;
                }
            }
            board.MakeMove(DetailedMove(board, chosen));
        }
    }
    EXPECT_GE(positions, 100);
}

TEST(SortByKeys, LargestFirstAndNotStable) {
    Move moves[4] = {Mv("a2a3"), Mv("b2b3"), Mv("c2c3"), Mv("d2d3")};
    int keys[4] = {1, 1, 2, 0};
    SortByKeys(moves, keys, 4);
    // The Shell sort's gaps move the second key-1 move ahead of the first: the search's move
    // order depends on exactly this, so it must not become a stable sort.
    EXPECT_EQ(moves[0].ToText(), "c2-c3");
    EXPECT_EQ(moves[1].ToText(), "b2-b3");
    EXPECT_EQ(moves[2].ToText(), "a2-a3");
    EXPECT_EQ(moves[3].ToText(), "d2-d3");
    EXPECT_EQ(keys[0], 2);
    Move same[5] = {Mv("a2a3"), Mv("b2b3"), Mv("c2c3"), Mv("d2d3"), Mv("e2e3")};
    int equal[5] = {3, 3, 3, 3, 3};
    SortByKeys(same, equal, 5);
    EXPECT_EQ(same[0].ToText(), "a2-a3");
    EXPECT_EQ(same[4].ToText(), "e2-e3");
}

TEST(MoveGenerator, ListsHaveRoomForTheLargestPositions) {
    // The position with 218 legal moves.
    const Board board = FromFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    MoveList legal;
    EXPECT_EQ(GenerateLegal(board, legal), 218);
}

}  // namespace
