/*
 * Supplies sample messages together with their exact encoding, used by the codec tests one at a
 * time and by the stream tests joined end to end. MakeWire and Bytes build the message side, while
 * the wire side is spelled out by hand so that it does not depend on the encoder. The stream tests
 * pick entries 1, 2 and 3 by index, so new fixtures belong at the end of the list.
 */
#pragma once
// Messages of the game's protocol and their exact bytes on the wire.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/wire_message.h"

struct WireFixture {
    const char* name;
    plat::WireMessage message;
    std::vector<std::uint8_t> bytes;
};

inline plat::WireMessage MakeWire(std::int32_t type, std::string from, std::string to,
                                  std::vector<std::uint8_t> data = {}) {
    plat::WireMessage m;
    m.type = type;
    m.from = std::move(from);
    m.to = std::move(to);
    // Taken before data is moved from on the next line, after which its size could no longer be
    // relied on.
    m.count = std::int32_t(data.size());
    m.data = std::move(data);
    return m;
}

// Characters are copied without conversion, so Cyrillic data in the fixtures is given as numbers.
inline std::vector<std::uint8_t> Bytes(const std::string& text, bool terminate) {
    std::vector<std::uint8_t> out(text.begin(), text.end());
    if (terminate) out.push_back(0);
    return out;
}

inline const std::vector<WireFixture>& WireFixtures() {
    // Built once, on the first call, and returned by reference, so tests may keep references to
    // entries. The counts include the terminator: the players list has 11 + 9 characters and a
    // zero, 21 or 0x15.
    static const std::vector<WireFixture> fixtures = {
        {"empty", MakeWire(0, "", ""), {0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}},
        {"chat",
         MakeWire(14, "A", "", Bytes("ab", true)),
         {0x0E, 0, 0, 0, 0xFF, 1, 'A', 0, 3, 0, 0, 0, 'a', 'b', 0}},
        {"login",
         MakeWire(0, "Bob", "", Bytes("pw", true)),
         {0, 0, 0, 0, 0xFF, 3, 'B', 'o', 'b', 0, 3, 0, 0, 0, 'p', 'w', 0}},
        {"offer", MakeWire(3, "A", "B"), {3, 0, 0, 0, 0xFF, 1, 'A', 1, 'B', 0, 0, 0, 0}},
        {"move e2-e4",
         MakeWire(1, "W", "B", {0, 0, 0, 0, 0x34, 0x24, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 0}),
         {1, 0, 0,    0,    0xFF, 1, 'W', 1, 'B', 0x11, 0, 0, 0, 0, 0,
          0, 0, 0x34, 0x24, 0,    0, 7,   0, 0,   0,    9, 0, 0, 0, 0}},
        {"rating +2",
         MakeWire(16, "A", "", {2, 0, 0, 0, 0}),
         {0x10, 0, 0, 0, 0xFF, 1, 'A', 0, 5, 0, 0, 0, 2, 0, 0, 0, 0}},
        {"rating -2",
         MakeWire(16, "A", "", {0xFE, 0xFF, 0xFF, 0xFF, 0}),
         {0x10, 0, 0, 0, 0xFF, 1, 'A', 0, 5, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0}},
        {"info TOP20",
         MakeWire(18, "A", "", Bytes("TOP20", true)),
         {0x12, 0, 0, 0, 0xFF, 1, 'A', 0, 6, 0, 0, 0, 'T', 'O', 'P', '2', '0', 0}},
        {"players list",
         MakeWire(0, "", "Bob", Bytes("Alice(12)1\nBob(-4)0\n", true)),
         {0,   0,   0,   0,   0xFF, 0,   3,    'B', 'o', 'b', 0x15, 0,   0,   0,   'A', 'l',  'i', 'c',
          'e', '(', '1', '2', ')',  '1', '\n', 'B', 'o', 'b', '(',  '-', '4', ')', '0', '\n', 0}},
        {"Cyrillic names and text",
         MakeWire(14, "Шах", "Мат", {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2, 0}),
         {0x0E, 0, 0, 0, 0xFF, 3,    0xD8, 0xE0, 0xF5, 3,    0xCC, 0xE0,
          0xF2, 7, 0, 0, 0,    0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2, 0}},
    };
    return fixtures;
}
