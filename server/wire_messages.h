#pragma once
// Building and reading the messages the server deals in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/wire_message.h"

namespace server {

// A message with the kind byte every client sets and the count its data gives.
plat::WireMessage MakeMessage(int type, const std::string& from, const std::string& to,
                              std::vector<std::uint8_t> data = {});
// The signed little-endian 32-bit value at offset (the caller checks the size).
std::int32_t ReadInt32(const std::vector<std::uint8_t>& data, std::size_t offset);

}  // namespace server
