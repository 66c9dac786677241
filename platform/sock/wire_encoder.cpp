/*
 * Builds the wire form by appending each field in order to the caller's vector, leaving whatever
 * it already holds in front, so several messages can be packed back to back.
 */
#include "platform/sock/wire_encoder.h"

#include <algorithm>

#include "platform/sock/cp1251.h"

namespace plat {
namespace {

void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

void AppendCountedString(std::vector<std::uint8_t>& out, std::string_view bytes) {
    const std::size_t n = bytes.size();
    // Lengths that would read as an escape take the next wider form: 255 goes out as FF FF 00, and
    // 65534 needs the four-byte length.
    if (n < 0xFF) {
        out.push_back(std::uint8_t(n));
    } else if (n < 0xFFFE) {
        out.push_back(0xFF);
        AppendLe(out, std::uint32_t(n), 2);
    } else {
        out.push_back(0xFF);
        AppendLe(out, 0xFFFF, 2);
        AppendLe(out, std::uint32_t(n), 4);
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void AppendMessage(std::vector<std::uint8_t>& out, const WireMessage& message) {
    AppendLe(out, std::uint32_t(message.type), 4);
    out.push_back(message.kind);
    AppendCountedString(out, Utf8ToCp1251(message.from));
    AppendCountedString(out, Utf8ToCp1251(message.to));
    // Data, when present, decides the count, so it matches the bytes that follow. Without data, a
    // count of 5 becomes 0 and -1 stays -1.
    const std::int32_t count =
        message.data.empty() ? std::min(message.count, std::int32_t(0)) : std::int32_t(message.data.size());
    AppendLe(out, std::uint32_t(count), 4);
    out.insert(out.end(), message.data.begin(), message.data.end());
}

std::vector<std::uint8_t> EncodeMessage(const WireMessage& message) {
    std::vector<std::uint8_t> out;
    AppendMessage(out, message);
    return out;
}

}  // namespace plat
