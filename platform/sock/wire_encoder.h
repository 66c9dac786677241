#pragma once
// Writing messages in their wire form (see wire_message.h). Always the
// narrow string form; the UTF-16 form is only ever read.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sock/wire_message.h"

namespace plat {

// The counted string of code-page bytes (no conversion here).
void AppendCountedString(std::vector<std::uint8_t>& out, std::string_view bytes);
// The names are converted to the code page. The count written is the size of
// the data when there is any, otherwise the message's count if it is negative, else 0.
void AppendMessage(std::vector<std::uint8_t>& out, const WireMessage& message);
std::vector<std::uint8_t> EncodeMessage(const WireMessage& message);

}  // namespace plat
