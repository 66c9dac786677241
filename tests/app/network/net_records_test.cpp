// The move and rating records, byte for byte.
#include <gtest/gtest.h>

#include <vector>

#include "app/game/net_records.h"
#include "engine/board.h"
#include "engine/notation.h"

namespace {

struct MoveCase {
    const char* fen;
    int from, to, promotion;
    std::vector<uint8_t> bytes;  // the 17 bytes on the wire
};

// Squares count from a8 (0) to h1 (63).
const MoveCase kMoveCases[] = {
    // e2-e4: a white pawn (1 | 8), nothing captured, normal.
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     52,
     36,
     7,
     {0, 0, 0, 0, 52, 36, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 0}},
    // White castles king side: the king (6 | 8), kind 1.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     60,
     62,
     7,
     {0, 0, 0, 0, 60, 62, 0, 0, 7, 0, 0, 0, 14, 0, 1, 0, 0}},
    // Black castles queen side: the black king (6), kind 2.
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 4, 2, 7, {0, 0, 0, 0, 4, 2, 0, 0, 7, 0, 0, 0, 6, 0, 2, 0, 0}},
    // e5xd6 en passant: the captured piece is Black's pawn (1), kind 3.
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 28, 19, 7, {0, 0, 0, 0, 28, 19, 0, 0, 7, 0, 0, 0, 9, 1, 3, 0, 0}},
    // b7xa8=N capturing a black rook (4): promotion type 2, kind 4.
    {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 9, 0, 2, {0, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 9, 4, 4, 0, 0}},
};

TEST(NetMoveRecord, EncodesEveryKindOfMoveAndDecodesWhatItNeeds) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.fen);
        Board board;
        ASSERT_TRUE(SetFen(board, c.fen));
        const DetailedMove move(board, Square(c.from), Square(c.to), c.promotion);
        const auto bytes = NetMoveRecord::FromMove(move).Encode();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), c.bytes);

        const auto back = NetMoveRecord::Decode(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->from, Square(c.from));
        EXPECT_EQ(back->to, Square(c.to));
        EXPECT_EQ(back->promotion, c.promotion);
        EXPECT_EQ(back->moving, move.MovedPiece());
        EXPECT_EQ(back->captured, move.CapturedPiece());
        EXPECT_EQ(back->kind, move.GetKind());
    }
}

TEST(NetMoveRecord, DecodingIgnoresTheTagAndPaddingAndNeedsSixteenBytes) {
    // A sender's tag word and padding carry anything; the trailer may be missing.
    std::vector<uint8_t> bytes = {0xde, 0xad, 0xbe, 0xef, 12, 28, 0x55, 0xaa, 5, 0, 0, 0, 1, 0, 0, 0x77};
    auto record = NetMoveRecord::Decode(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->from, Square(12));
    EXPECT_EQ(record->to, Square(28));
    EXPECT_EQ(record->promotion, 5);

    // A promotion field that is negative as a signed integer reads as one, to be refused later.
    bytes[8] = 0xfe;
    bytes[9] = bytes[10] = bytes[11] = 0xff;
    EXPECT_EQ(NetMoveRecord::Decode(bytes)->promotion, -2);

    bytes.pop_back();
    EXPECT_FALSE(NetMoveRecord::Decode(bytes).has_value());
    EXPECT_FALSE(NetMoveRecord::Decode({}).has_value());
}

TEST(RatingDelta, SignedLittleEndianThenZero) {
    struct Case {
        int32_t delta;
        std::array<uint8_t, 5> bytes;
    };
    const Case cases[] = {
        {2, {2, 0, 0, 0, 0}},
        {-2, {0xfe, 0xff, 0xff, 0xff, 0}},
        {1, {1, 0, 0, 0, 0}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12, 0}},
        {INT32_MIN, {0, 0, 0, 0x80, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatingDelta::Encode(c.delta), c.bytes) << c.delta;
        EXPECT_EQ(RatingDelta::Decode(c.bytes), c.delta);
    }
    EXPECT_FALSE(RatingDelta::Decode(std::vector<uint8_t>{1, 0, 0}).has_value());
}

}  // namespace
