#pragma once
// One message of the game's wire as the codec sees it, and the bounds a
// reader puts on what a peer may make it allocate.
//
// Wire form, integers little-endian, messages back to back with no framing:
//   type  int32 | kind  u8 | from  counted string | to  counted string |
//   count int32 | data  count bytes (none when count <= 0)
// A counted string is a length prefix (u8 below 255; FF + u16 up to 65533;
// FF FF FF + u32 beyond) and that many Windows-1251 bytes. Readers also take
// the UTF-16 form, FF FE FF followed by such a prefix counting UTF-16 units.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct WireMessage {
    std::int32_t type = 0;
    std::uint8_t kind = 255;
    std::string from;  // UTF-8; the codec converts to and from the code page
    std::string to;    // UTF-8; "" is the server, or everyone
    // The count as it travels. Data holds exactly count bytes when count is
    // positive and nothing otherwise (a peer may send a negative count).
    std::int32_t count = 0;
    std::vector<std::uint8_t> data;

    bool operator==(const WireMessage&) const = default;
};

// What a reader accepts before it gives up on the connection. Sizes are
// bytes of data and characters of a name, checked before anything is allocated.
struct WireLimits {
    std::size_t maxData;
    std::size_t maxName;
};
inline constexpr WireLimits kClientWireLimits{std::size_t(1) << 20, 4096};
inline constexpr WireLimits kServerWireLimits{std::size_t(64) << 10, 255};

// The data block of a text: its code-page bytes and the terminating zero.
std::vector<std::uint8_t> TextToWireData(std::string_view utf8);
// A text data block back in UTF-8: up to the first zero or the end of the
// block, whichever comes first (a peer's terminator is never assumed).
std::string WireDataToText(const std::vector<std::uint8_t>& data);
// The same without conversion: the code-page bytes.
std::string WireDataBytes(const std::vector<std::uint8_t>& data);

}  // namespace plat
