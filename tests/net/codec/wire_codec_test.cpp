/*
 * Checks the message codec on whole inputs, comparing encoded and decoded results with bytes
 * written out by hand. On the wire a message is a four-byte type, a kind byte, the sender's and
 * the recipient's counted names, a four-byte signed count and then the data, with numbers low byte
 * first. The decoding tests go through DecodeAll, which also checks that a complete message uses
 * up its input. The cases go from exact fixtures to the forms of a length prefix, the size limits,
 * counts without data and the conversion of text. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/wire_decoder.h"
#include "platform/sock/wire_encoder.h"
#include "wire_fixtures.h"

namespace {

using plat::DecodeStatus;
using plat::WireMessage;

// Both limits are 1048576, because the boundary test decodes a 70000-character name and the
// client's limits would refuse it.
constexpr plat::WireLimits kRoomy{std::size_t(1) << 20, std::size_t(1) << 20};

// Decodes one message from a buffer that should hold exactly that message. The status is handed
// back as it came, so callers can expect NeedMore or Error as well; error may be left null when
// the text is of no interest.
DecodeStatus DecodeAll(const std::vector<std::uint8_t>& bytes, WireMessage& out,
                       const plat::WireLimits& limits = plat::kClientWireLimits,
                       std::string* error = nullptr) {
    std::size_t used = 0;
    DecodeStatus s = plat::DecodeMessage(bytes, limits, out, &used, error);
    // Bytes left over after a complete message mean that a field was read too short. This is a
    // non-fatal failure, so the caller still gets its status to check.
    if (s == DecodeStatus::Message && used != bytes.size())
        ADD_FAILURE() << "used " << used << " of " << bytes.size();
    return s;
}

// Each direction is held against the written bytes and not just against the other one, since an
// encoder and a decoder with the same mistake would still agree with each other.
TEST(WireCodec, FixturesEncodeAndDecodeExactly) {
    for (const WireFixture& f : WireFixtures()) {
        EXPECT_EQ(plat::EncodeMessage(f.message), f.bytes) << f.name;
        WireMessage decoded;
        ASSERT_EQ(DecodeAll(f.bytes, decoded), DecodeStatus::Message) << f.name;
        EXPECT_EQ(decoded, f.message) << f.name;
        // Any proper prefix is incomplete, never an error.
        for (std::size_t n = 0; n < f.bytes.size(); ++n) {
            // The cut starts at 0, so empty input must also give NeedMore. The 15-byte chat
            // fixture is cut at 0 to 14, which ends inside every field in turn.
            std::vector<std::uint8_t> part(f.bytes.begin(), f.bytes.begin() + std::ptrdiff_t(n));
            EXPECT_EQ(DecodeAll(part, decoded), DecodeStatus::NeedMore) << f.name << " cut at " << n;
        }
    }
}

TEST(WireCodec, CountedStringPrefixesAtTheBoundaries) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // A length byte of 0xFF announces a 16-bit length, so 254 is the last length that fits one
    // byte. In the 16-bit form 0xFFFF announces a 32-bit length and 0xFFFE belongs to the UTF-16
    // marker, so 65533 is the last one there. 70000 is 0x00011170, written as 70 11 01 00 after
    // the three 0xFF bytes.
    const std::vector<Case> cases = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0x00, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        std::vector<std::uint8_t> out;
        plat::AppendCountedString(out, text);
        // Must be fatal: the next check copies the first prefix.size() bytes of out and would read
        // past its end if out were shorter.
        ASSERT_EQ(out.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + std::ptrdiff_t(c.prefix.size())),
                  c.prefix)
            << c.length;

        // As the sender's name of a message, it comes back whole.
        WireMessage m = MakeWire(14, text, "to", Bytes("t", true));
        WireMessage back;
        ASSERT_EQ(DecodeAll(plat::EncodeMessage(m), back, kRoomy), DecodeStatus::Message) << c.length;
        EXPECT_EQ(back, m) << c.length;
    }
}

// Messages with one name written in a form of the reader's choice.
std::vector<std::uint8_t> WithFromBytes(const std::vector<std::uint8_t>& fromField) {
    // Type 14 and kind 0xFF, followed by the sender's name exactly as the caller spelled it,
    // prefix included.
    std::vector<std::uint8_t> out = {14, 0, 0, 0, 0xFF};
    out.insert(out.end(), fromField.begin(), fromField.end());
    // Finishes the message: one zero is the length of an empty recipient and the other four are a
    // count of 0.
    out.insert(out.end(), {0, 0, 0, 0, 0});
    return out;
}

// The encoder picks the shortest prefix, but the reader must also take longer ones and UTF-16
// names. Going on to type and count shows that the name was left at the right byte.
TEST(WireCodec, ReaderAcceptsLongAndWidePrefixes) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> field;
        std::string from;
    };
    // FF FE FF marks UTF-16, and an ordinary length follows that counts 16-bit units, not bytes:
    // 0x02 goes with the four bytes of "AB". Units are low byte first, so 28 04 is U+0428. A
    // character without a place in the code page, here U+4E2D, becomes '?' and does not fail the
    // message.
    const std::vector<Case> cases = {
        {"16-bit length for a short name", {0xFF, 0x05, 0x00, 'h', 'e', 'l', 'l', 'o'}, "hello"},
        {"32-bit length for a short name", {0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'o', 'k'}, "ok"},
        {"UTF-16", {0xFF, 0xFE, 0xFF, 0x02, 'A', 0, 'B', 0}, "AB"},
        {"UTF-16 Cyrillic", {0xFF, 0xFE, 0xFF, 0x03, 0x28, 0x04, 0x30, 0x04, 0x45, 0x04}, "Шах"},
        {"UTF-16 outside the code page", {0xFF, 0xFE, 0xFF, 0x02, 0x2D, 0x4E, '!', 0}, "?!"},
        {"UTF-16 with a 16-bit length", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'Z', 0}, "Z"},
        {"empty UTF-16", {0xFF, 0xFE, 0xFF, 0x00}, ""},
    };
    for (const Case& c : cases) {
        WireMessage m;
        ASSERT_EQ(DecodeAll(WithFromBytes(c.field), m), DecodeStatus::Message) << c.what;
        EXPECT_EQ(m.from, c.from) << c.what;
        EXPECT_EQ(m.type, 14);
        EXPECT_EQ(m.count, 0);
    }
}

TEST(WireCodec, MalformedOrOversizeInputIsRefused) {
    const std::size_t maxName = plat::kClientWireLimits.maxName;
    // Spells a length in its 32-bit form: three 0xFF bytes, then the value low byte first.
    const auto u32 = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{0xFF,
                                         0xFF,
                                         0xFF,
                                         std::uint8_t(v),
                                         std::uint8_t(v >> 8),
                                         std::uint8_t(v >> 16),
                                         std::uint8_t(v >> 24)};
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // After one marker, FF FE FF reads as the marker again and is refused. The UTF-16 limit case
    // writes just the low 16 bits of maxName + 1, so it needs maxName below 65535. The last count
    // is the fixed number 0x00100001, 1048577; with a client maxData that large the decoder would
    // ask for more data and the case would fail.
    const std::vector<Case> cases = {
        {"UTF-16 marker twice", WithFromBytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 'A', 0})},
        {"name length 0xFFFFFFFF", WithFromBytes(u32(0xFFFFFFFFu))},
        {"name one over the limit", WithFromBytes(u32(std::uint32_t(maxName + 1)))},
        {"UTF-16 name one over the limit",
         WithFromBytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, std::uint8_t(maxName + 1),
                        std::uint8_t((maxName + 1) >> 8), 0, 0})},
        {"count 0x7FFFFFFF", {0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"count one over the limit", {0, 0, 0, 0, 0xFF, 0, 0, 0x01, 0x00, 0x10, 0x00}},
    };
    for (const Case& c : cases) {
        // Only the header is there: the error must not wait for the bytes it announces.
        WireMessage m;
        std::string error;
        EXPECT_EQ(DecodeAll(c.bytes, m, plat::kClientWireLimits, &error), DecodeStatus::Error) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // Exactly at the limits is accepted.
    WireMessage atLimit = MakeWire(14, std::string(maxName, 'n'), "",
                                   std::vector<std::uint8_t>(plat::kClientWireLimits.maxData, 'd'));
    // Name and data are both at their maximum in one message, so each limit applies to its own
    // field and not to the sum.
    WireMessage back;
    ASSERT_EQ(DecodeAll(plat::EncodeMessage(atLimit), back), DecodeStatus::Message);
    EXPECT_EQ(back, atLimit);

    // The server reads with tighter limits.
    WireMessage big =
        MakeWire(14, "A", "", std::vector<std::uint8_t>(plat::kServerWireLimits.maxData + 1, 'd'));
    // This message and the next are complete, so the refusal comes from the limit and not from
    // bytes still to come.
    EXPECT_EQ(DecodeAll(plat::EncodeMessage(big), back, plat::kServerWireLimits), DecodeStatus::Error);
    WireMessage longName = MakeWire(14, std::string(plat::kServerWireLimits.maxName + 1, 'n'), "");
    EXPECT_EQ(DecodeAll(plat::EncodeMessage(longName), back, plat::kServerWireLimits), DecodeStatus::Error);
}

TEST(WireCodec, CountsWithoutDataCarryNone) {
    for (std::int32_t count : {0, -1, -5, std::int32_t(0x80000000u)}) {
        // Unsigned, so that the shifts below pick out the two's complement bytes: -5 gives FB FF
        // FF FF.
        const std::uint32_t raw = std::uint32_t(count);
        const std::vector<std::uint8_t> bytes = {15,
                                                 0,
                                                 0,
                                                 0,
                                                 0x07,
                                                 1,
                                                 'A',
                                                 1,
                                                 'B',
                                                 std::uint8_t(raw),
                                                 std::uint8_t(raw >> 8),
                                                 std::uint8_t(raw >> 16),
                                                 std::uint8_t(raw >> 24)};
        WireMessage m;
        ASSERT_EQ(DecodeAll(bytes, m), DecodeStatus::Message) << count;
        EXPECT_EQ(m.count, count);
        EXPECT_TRUE(m.data.empty());
        EXPECT_EQ(m.kind, 0x07);  // the kind byte is kept as it came
        // With no data the encoder writes a zero or negative count as it stands, so a relayed
        // message keeps its exact bytes.
        EXPECT_EQ(plat::EncodeMessage(m), bytes) << "relayed unchanged";
    }
    // Data decides the count that is written.
    WireMessage m = MakeWire(14, "A", "", Bytes("ab", true));
    m.count = 99;
    // Byte 8 is the low byte of the count: four bytes of type, one of kind, two for "A" and one
    // for the empty recipient come before it. The three bytes of data win over the 99.
    EXPECT_EQ(plat::EncodeMessage(m)[8], 3);
    m.data.clear();
    // The count is still 99 here, but a positive count without data is written as 0; otherwise the
    // reader would wait for 99 bytes that never come.
    EXPECT_EQ(plat::EncodeMessage(m)[8], 0);
}

TEST(WireCodec, DataAsText) {
    struct Case {
        std::vector<std::uint8_t> data;
        std::string text;
    };
    // Text ends at the first zero byte or at the end of the data, whichever is first, so "cd"
    // after the zero is dropped. Cyrillic is one byte a letter on the wire.
    const std::vector<Case> cases = {
        {{}, ""},
        {{0}, ""},
        {{'a', 'b', 0, 'c', 'd'}, "ab"},
        {{'a', 'b', 'c'}, "abc"},  // no terminator: ends at the count
        {{0xD8, 0xE0, 0xF5, 0}, "Шах"},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::WireDataToText(c.data), c.text);
    EXPECT_EQ(plat::TextToWireData("Шах"), (std::vector<std::uint8_t>{0xD8, 0xE0, 0xF5, 0}));
    // Empty text still has its terminator, so it is one byte of data and not none.
    EXPECT_EQ(plat::TextToWireData(""), (std::vector<std::uint8_t>{0}));
    // Unlike WireDataToText, this drops the terminator without converting: 0xD8 stays the same
    // single byte.
    EXPECT_EQ(plat::WireDataBytes({0xD8, 0}), "\xD8");
}

}  // namespace
