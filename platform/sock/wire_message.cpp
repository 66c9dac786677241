/*
 * Converts text to and from the zero-terminated code-page bytes carried as message data.
 */
#include "platform/sock/wire_message.h"

#include <algorithm>

#include "platform/sock/cp1251.h"

namespace plat {

std::vector<std::uint8_t> TextToWireData(std::string_view utf8) {
    const std::string bytes = Utf8ToCp1251(utf8);
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    data.push_back(0);
    return data;
}

std::string WireDataBytes(const std::vector<std::uint8_t>& data) {
    // Without a zero, find returns the end, so the whole block is taken; an empty block gives an
    // empty string.
    const auto end = std::find(data.begin(), data.end(), std::uint8_t(0));
    return std::string(data.begin(), end);
}

std::string WireDataToText(const std::vector<std::uint8_t>& data) {
    return Cp1251ToUtf8(WireDataBytes(data));
}

}  // namespace plat
