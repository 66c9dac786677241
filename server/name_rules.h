#pragma once
// Which network names the server accepts. Names travel in the players list as
// "name(rating)digit" lines that clients read 49 characters at a time, in the
// information pages as whitespace-separated words and on the chat page as
// "name:text", so a name keeps to a short length and avoids the characters
// those forms use as separators.
#include <cstddef>
#include <string_view>

namespace server {

constexpr std::size_t kMaxNameLength = 24;

// True for 1 to kMaxNameLength bytes of ASCII letters, digits, "_", "-", "."
// and the letters of the Windows-1251 code page (0xC0-0xFF, "Ё" and "ё").
bool IsValidPlayerName(std::string_view name);

}  // namespace server
