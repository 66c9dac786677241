/*
 * Converts moves and rating changes to fixed byte blocks and back. FromMove gathers a move's
 * fields, and Encode and Decode share one set of offsets so that both directions agree. The 32-bit
 * values go through a pair of helpers that fix the byte order whatever the host's own.
 */
#include "app/game/net_records.h"

namespace {
// Shifting the unsigned copy keeps negative values well defined: -2 becomes FE FF FF FF.
void PutInt32(uint8_t* out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* in) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t(in[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// Byte offsets inside the move record.
constexpr std::size_t kFromOffset = 4;
constexpr std::size_t kToOffset = 5;
// The promotion fills bytes 8 to 11, so the next field starts at 12.
constexpr std::size_t kPromotionOffset = 8;
constexpr std::size_t kMovingOffset = 12;
constexpr std::size_t kCapturedOffset = 13;
constexpr std::size_t kKindOffset = 14;
}  // namespace

NetMoveRecord NetMoveRecord::FromMove(const DetailedMove& move) {
    NetMoveRecord record;
    record.from = move.From();
    record.to = move.To();
    record.promotion = move.Promotion();
    record.moving = move.MovedPiece();
    record.captured = move.CapturedPiece();
    record.kind = static_cast<uint8_t>(move.GetKind());
    return record;
}

std::array<uint8_t, NetMoveRecord::kSize> NetMoveRecord::Encode() const {
    // Zero-initialising supplies the bytes no field writes: 0 to 3, 6, 7, 15 and 16.
    std::array<uint8_t, kSize> out{};
    out[kFromOffset] = static_cast<uint8_t>(from.Index());
    out[kToOffset] = static_cast<uint8_t>(to.Index());
    PutInt32(&out[kPromotionOffset], promotion);
    out[kMovingOffset] = static_cast<uint8_t>(moving.Code());
    out[kCapturedOffset] = static_cast<uint8_t>(captured.Code());
    out[kKindOffset] = kind;
    return out;
}

std::optional<NetMoveRecord> NetMoveRecord::Decode(std::span<const uint8_t> data) {
    // This check must come before the indexing below, which reaches byte 14.
    if (data.size() < kMinimumSize) return std::nullopt;
    NetMoveRecord record;
    record.from = Square(data[kFromOffset]);
    record.to = Square(data[kToOffset]);
    record.promotion = GetInt32(&data[kPromotionOffset]);
    record.moving = Piece(data[kMovingOffset]);
    record.captured = Piece(data[kCapturedOffset]);
    record.kind = data[kKindOffset];
    return record;
}

std::array<uint8_t, RatingDelta::kSize> RatingDelta::Encode(int32_t delta) {
    std::array<uint8_t, kSize> out{};
    PutInt32(out.data(), delta);
    return out;
}

std::optional<int32_t> RatingDelta::Decode(std::span<const uint8_t> data) {
    // Four bytes are enough here, so a block without its trailing zero still decodes.
    if (data.size() < 4) return std::nullopt;
    return GetInt32(data.data());
}
