#pragma once
// The data blocks of two network messages: a move (MSG_MOVE) and a rating change (MSG_RATING).
// Both are fixed-size little-endian records; each block ends with the zero every data block
// carries after its bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/move.h"

// The move record: the DetailedMove's fields, then the trailing zero.
struct NetMoveRecord {
    static constexpr std::size_t kSize = 17;
    // The bytes a receiver needs: everything but the trailing zero.
    static constexpr std::size_t kMinimumSize = 16;

    Square from;
    Square to;
    int32_t promotion = kNoPromotion;
    Piece moving;
    Piece captured;
    uint8_t kind = KIND_NORMAL;

    static NetMoveRecord FromMove(const DetailedMove& move);
    // The 17 bytes on the wire (the tag word and the padding are zero).
    std::array<uint8_t, kSize> Encode() const;
    // Reads the first 16 bytes; nothing when there are fewer. The tag word and the padding are
    // not looked at.
    static std::optional<NetMoveRecord> Decode(std::span<const uint8_t> data);
};

// The sender's rating change: a signed 32-bit integer and the trailing zero.
struct RatingDelta {
    static constexpr std::size_t kSize = 5;
    static std::array<uint8_t, kSize> Encode(int32_t delta);
    static std::optional<int32_t> Decode(std::span<const uint8_t> data);
};
