/*
 * Checks how a message's fields are filled and how they look as bytes on the wire. Set and SetText
 * build outgoing messages and FromWire takes in received ones; the tests then compare the fields,
 * or the bytes that ToWire and the encoder give. The two sides treat the length differently:
 * building counts a closing zero, while receiving keeps the count as it came.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/message.h"
#include "platform/sock/wire_encoder.h"

namespace {

std::vector<std::uint8_t> Wire(const CMessage& m) {
    return plat::EncodeMessage(m.ToWire());
}

TEST(Message, StartsEmpty) {
    CMessage m;
    EXPECT_EQ(m.m_nType, 0);
    EXPECT_EQ(m.m_nKind, 255);
    EXPECT_EQ(m.m_strFrom, "");
    EXPECT_EQ(m.m_strTo, "");
    EXPECT_FALSE(m.HasData());
    EXPECT_EQ(m.m_nLen, 0);
    // Eleven bytes are the smallest message: four of type, low byte first, one of kind, a length
    // byte for each name and four of count.
    EXPECT_EQ(Wire(m), (std::vector<std::uint8_t>{0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}));
}

TEST(Message, SetCountsTheTrailingZero) {
    struct Case {
        const char* what;
        int n;
        int count;
        std::vector<std::uint8_t> data;
    };
    const char src[] = "abcd";
    const std::vector<Case> cases = {
        {"a text", 2, 3, {'a', 'b', 0}},        {"a raw block", 4, 5, {'a', 'b', 'c', 'd', 0}},
        {"an empty text", 0, 1, {0}},           {"no data", -1, 0, {}},
        {"below -1 is no data too", -7, 0, {}},
    };
    for (const Case& c : cases) {
        CMessage m;
        m.Set(MSG_CHAT, "A", nullptr, src, c.n);
        EXPECT_EQ(m.m_nLen, c.count) << c.what;
        EXPECT_EQ(m.m_pData, c.data) << c.what;
        EXPECT_EQ(m.m_strTo, "") << c.what;
        EXPECT_EQ(m.ToWire().count, c.count) << c.what;
    }
    // A chat line "ab" on the wire.
    CMessage chat;
    chat.Set(MSG_CHAT, "A", "", "ab", 2);
    EXPECT_EQ(Wire(chat),
              (std::vector<std::uint8_t>{0x0E, 0, 0, 0, 0xFF, 1, 'A', 0, 3, 0, 0, 0, 'a', 'b', 0}));
    // Setting again replaces the old block.
    chat.Set(MSG_REMIND, nullptr, "B", nullptr, -1, 7);
    EXPECT_FALSE(chat.HasData());
    EXPECT_EQ(chat.m_nKind, 7);
    EXPECT_EQ(chat.m_strFrom, "");
}

TEST(Message, TextsTravelInTheCodePage) {
    CMessage m;
    m.SetText(MSG_CHAT, "Шах", "", "мат!");
    EXPECT_EQ(m.m_pData, (std::vector<std::uint8_t>{0xEC, 0xE0, 0xF2, '!', 0}));
    EXPECT_EQ(m.m_nLen, 5);
    EXPECT_EQ(m.Text(), "мат!");
    const auto bytes = Wire(m);
    // Offset 5 skips the type and the kind. The length byte is 3 because it counts converted
    // letters; the same name takes six bytes in UTF-8.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 9),
              (std::vector<std::uint8_t>{3, 0xD8, 0xE0, 0xF5}));
}

TEST(Message, ReceivedDataIsTakenAsItCame) {
    plat::WireMessage wire;
    wire.type = MSG_INFO;
    wire.count = 5;
    wire.data = {'a', 'b', 0, 'c', 'd'};
    CMessage m = CMessage::FromWire(wire);
    EXPECT_EQ(m.m_nType, MSG_INFO);
    EXPECT_EQ(m.m_nLen, 5);
    // The text ends at the first zero, although all five bytes are kept and counted.
    EXPECT_EQ(m.Text(), "ab");

    wire.count = -3;
    wire.data.clear();
    m = CMessage::FromWire(wire);
    EXPECT_EQ(m.m_nLen, -3);
    EXPECT_FALSE(m.HasData());
    EXPECT_EQ(m.Text(), "");
}

}  // namespace
