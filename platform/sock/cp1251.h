#pragma once
// Windows-1251, the code page of every text on the game's wire, against the
// UTF-8 the program uses inside. Each of the 256 bytes has a code point, so
// bytes -> UTF-8 -> bytes gives the same bytes back: names that came from a
// peer compare and travel back unchanged.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// The code point of one byte of the code page.
char32_t Cp1251ToCodePoint(std::uint8_t byte);
// The byte of a code point, or '?' when the code page has none (then *exact := false).
std::uint8_t CodePointToCp1251(char32_t cp, bool* exact = nullptr);

std::string Cp1251ToUtf8(std::string_view bytes);
// Malformed UTF-8 and characters without a byte become '?'; exact (when given)
// says whether nothing was replaced.
std::string Utf8ToCp1251(std::string_view utf8, bool* exact = nullptr);
// UTF-16 in little-endian byte order (an odd trailing byte is ignored) to the
// code page, with '?' for what it lacks and for unpaired surrogates.
std::string Utf16LeToCp1251(std::span<const std::uint8_t> bytes);

}  // namespace plat
