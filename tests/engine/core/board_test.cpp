/*
 * Checks the board's derived data against values worked out independently: piece slots, material,
 * file counts, the position hash, the book key and the geometry between squares. Squares are
 * numbered from a8 = 0 along each rank to h1 = 63, and much of the arithmetic here rests on that.
 * The hash tests build on each other: the keys leave bit zero free, a full recompute defines the
 * value, and the incremental update must agree with it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/board.h"
#include "engine/hash_keys.h"
#include "test_util.h"

namespace {

// Bit zero must stay clear because the board hash keeps the side to move there. A repeated key
// would make the set smaller than the table.
TEST(HashKeys, DistinctNonZeroWithTheSideBitClear) {
    std::set<uint32_t> seen;
    for (uint32_t key : HashKey) {
        EXPECT_NE(key, 0u);
        EXPECT_EQ(key & 1u, 0u);
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), HashKey.size());
}

// Slots are handed out in rising square order, so White's pawns (48 to 55) come before its back
// rank, while Black's back rank comes before its pawns. White's king on e1 is square 56 + 4 = 60,
// hence slot 8 + 4 = 12.
TEST(Board, InitialSlotsFollowSquareOrder) {
    const Board board;
    for (int file = 0; file < 8; ++file) {
        EXPECT_EQ(board.PieceSlot(WHITE, file).Index(), 48 + file);
        EXPECT_EQ(board.PieceSlot(WHITE, 8 + file).Index(), 56 + file);
        EXPECT_EQ(board.PieceSlot(BLACK, file).Index(), file);
        EXPECT_EQ(board.PieceSlot(BLACK, 8 + file).Index(), 8 + file);
    }
    EXPECT_EQ(board.PieceSlot(WHITE, 12), Sq("e1"));
    EXPECT_EQ(board.KingSquare(WHITE), Sq("e1"));
    EXPECT_EQ(board.KingSquare(BLACK), Sq("e8"));
    EXPECT_EQ(board.CastleStatus(WHITE), CASTLE_BOTH);
    // Eight pawns, two each of knight, bishop and rook, then queen and king: 512 + 1448 + 576 +
    // 2000 = 4536.
    EXPECT_EQ(board.GetMaterial(WHITE).Value(), 8 * 64 + 2 * (192 + 212 + 320) + 576 + 2000);
    for (int file = 1; file <= 8; ++file) EXPECT_EQ(board.PawnsOnFile(file, BLACK), 1);
    EXPECT_EQ(board.RooksOnFile(1, WHITE), 1);
    EXPECT_EQ(board.RooksOnFile(2, WHITE), 0);
    // Files count from 1 to 8; 0 and 9 answer zero, so asking about the neighbours of an edge file
    // needs no bounds check.
    EXPECT_EQ(board.PawnsOnFile(0, WHITE), 0);
    EXPECT_EQ(board.PawnsOnFile(9, BLACK), 0);
    EXPECT_TRUE(board.NotInCheck());
}

TEST(Board, HashIsTheXorOfPieceKeysWithTheSideInBitZero) {
    Board board;
    uint32_t expected = 0;
    for (int s = 0; s < 64; ++s)
        if (!board.At(Square(s)).IsEmpty()) expected ^= HashKey[s * 16 + board.At(Square(s)).Code()];
    EXPECT_EQ(board.Hash(), expected);
    // With bit zero clear in all the keys, Black to move adds exactly 1 to the hash.
    board.SetSide(BLACK);
    board.Rebuild();
    EXPECT_EQ(board.Hash(), expected | 1u);
}

TEST(Board, HashIgnoresTheRoadToAPosition) {
    Board a, b;
    Play(a, {"g1f3", "g8f6", "g2g3"});
    Play(b, {"g2g3", "g8f6", "g1f3"});
    EXPECT_EQ(a.Hash(), b.Hash());
    // Castle statuses and double-step squares are not hashed: the FEN-built board matches too.
    const Board fen = FromFen("rnbqkb1r/pppppppp/5n2/8/8/5NP1/PPPPPP1P/RNBQKB1R b KQkq - 0 1");
    EXPECT_EQ(a.Hash(), fen.Hash());
    Board pushed;
    Play(pushed, {"e2e4"});
    // This FEN grants no castling and names no double-step square, unlike the played board, yet
    // the hashes must match.
    EXPECT_EQ(pushed.Hash(), FromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - - 0 1").Hash());
}

// Covers castling on both sides, en passant, a capturing promotion, a quiet move and a plain
// capture.
TEST(Board, UpdateHashMatchesARecomputeForEveryKind) {
    const struct {
        const char* fen;
        const char* move;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1"}, {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6"},    {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n"},
        {"4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1", "e4d6"},    {"4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1", "e4d5"},
    };
    for (const auto& c : cases) {
        Board board = FromFen(c.fen);
        const DetailedMove move(board, Mv(c.move));
        // The prediction has to be taken before MakeMove, since it needs the board as it stood
        // before the move.
        const uint32_t predicted = UpdateHash(board, move, board.Hash());
        board.MakeMove(move);
        EXPECT_EQ(predicted, board.ComputeHash()) << c.move;
        EXPECT_EQ(board.Hash(), board.ComputeHash()) << c.move;
    }
}

// Direction is the index step from the first square towards the second, or 0 if they share no line
// or are the same. For a1 (56) to h8 (7) the difference is -49 over seven steps, giving -7.
// Between lists the squares in that order without either end, so neighbours such as e4 and e5 have
// a direction but nothing between.
TEST(Board, DirectionAndBetween) {
    const struct {
        const char* a;
        const char* b;
        int direction;
        std::vector<const char*> between;
    } cases[] = {
        {"a1", "h8", -7, {"b2", "c3", "d4", "e5", "f6", "g7"}},
        {"h8", "a1", 7, {"g7", "f6", "e5", "d4", "c3", "b2"}},
        {"a8", "h1", 9, {"b7", "c6", "d5", "e4", "f3", "g2"}},
        {"a1", "b3", 0, {}},
        {"a1", "d4", -7, {"b2", "c3"}},
        {"d4", "a1", 7, {"c3", "b2"}},
        {"e1", "e8", -8, {"e2", "e3", "e4", "e5", "e6", "e7"}},
        {"a5", "h5", 1, {"b5", "c5", "d5", "e5", "f5", "g5"}},
        {"h4", "a5", 0, {}},
        {"e4", "e5", -8, {}},
        {"e4", "e4", 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Board::Direction(Sq(c.a), Sq(c.b)), c.direction) << c.a << c.b;
        Square out[8];
        const int n = Board::Between(Sq(c.a), Sq(c.b), out);
        // Stops the test on a wrong count, as the loop below would otherwise read past the
        // expected list.
        ASSERT_EQ(n, static_cast<int>(c.between.size())) << c.a << c.b;
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], Sq(c.between[i]));
    }
}

TEST(Board, ClearLeavesNothing) {
    Board board;
    board.Clear();
    EXPECT_EQ(board.CastleStatus(WHITE), CASTLE_NONE);
    EXPECT_EQ(board.CastleStatus(BLACK), CASTLE_NONE);
    EXPECT_TRUE(board.KingSquare(WHITE).IsNone());
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(board.PieceSlot(WHITE, i).IsNone());
    for (int s = 0; s < 64; ++s) EXPECT_FALSE(board.Attacks(Square(s), WHITE).Any());
    // With no king on the board the check test must still answer, and it reports no check.
    EXPECT_TRUE(board.NotInCheck());
    EXPECT_EQ(board.Hash(), 0u);
}

TEST(Board, BookKeyOfTheStartPosition) {
    const Board board;
    int32_t expected = 0;
    for (int s = 0; s < 64; ++s) {
        const Piece p = board.At(Square(s));
        // Black pieces weigh 32 times as much as White ones with the same square and code. A piece
        // on a8 adds nothing, because its square index is 0.
        if (!p.IsEmpty()) expected += p.Colour() == WHITE ? s * p.Code() : s * 32 * p.Code();
    }
    EXPECT_EQ(board.BookKey(), expected);
}

TEST(Board, CopiesAreWholeAndIndependent) {
    static_assert(std::is_trivially_copyable_v<Board>);
    Board board;
    Board copy;
    copy.Assign(board);
    Play(copy, {"e2e4"});
    // A move on the copy must not reach the source, which still equals a fresh board.
    EXPECT_FALSE(copy == board);
    EXPECT_TRUE(Board() == board);
}

}  // namespace
