#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sock/cp1251.h"

namespace {

// The C library's own converter, as an independent reference for the table.
std::string IconvToUtf8(unsigned char byte, bool& ok) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    ok = cd != iconv_t(-1);
    if (!ok) return {};
    char in[1] = {char(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteMatchesTheSystemConverter) {
    int compared = 0;
    for (int b = 0; b < 256; ++b) {
        bool ok = false;
        const std::string expected = IconvToUtf8(std::uint8_t(b), ok);
        if (!ok) continue;  // 0x98 has no character; checked below
        EXPECT_EQ(plat::Cp1251ToUtf8(std::string(1, char(b))), expected) << "byte " << b;
        ++compared;
    }
    if (compared == 0) GTEST_SKIP() << "no CP1251 converter in the C library";
    EXPECT_GE(compared, 255);
}

TEST(Cp1251, AllBytesSurviveTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    bool exact = false;
    EXPECT_EQ(plat::Utf8ToCp1251(plat::Cp1251ToUtf8(all), &exact), all);
    EXPECT_TRUE(exact);
}

TEST(Cp1251, ConvertsTexts) {
    struct Case {
        std::string utf8;
        std::string bytes;
        bool exact;
    };
    const std::vector<Case> cases = {
        {"", "", true},
        {"Bob(12)1\n", "Bob(12)1\n", true},
        {"Шах", "\xD8\xE0\xF5", true},
        {"Ёжик ёж", "\xA8\xE6\xE8\xEA \xB8\xE6", true},
        {"Ґ€№", "\xA5\x88\xB9", true},
        {"a日本b", "a??b", false},             // outside the code page
        {"x\xF0\x9F\x98\x80y", "x?y", false},  // a four-byte character
        {"a\xFF"
         "b",
         "a?b", false},                    // not UTF-8 at all
        {"a\xD0", "a?", false},            // cut off in the middle
        {"\xC0\x80", "??", false},         // an overlong zero
        {"\xED\xA0\x80z", "???z", false},  // an encoded surrogate
    };
    for (const Case& c : cases) {
        bool exact = !c.exact;
        EXPECT_EQ(plat::Utf8ToCp1251(c.utf8, &exact), c.bytes) << c.utf8;
        EXPECT_EQ(exact, c.exact) << c.utf8;
        if (c.exact) {
            EXPECT_EQ(plat::Cp1251ToUtf8(c.bytes), c.utf8);
        }
    }
}

TEST(Cp1251, ConvertsUtf16) {
    struct Case {
        std::vector<std::uint8_t> le;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {{0x41, 0x00, 0x42, 0x00}, "AB"},
        {{0x28, 0x04, 0x30, 0x04, 0x45, 0x04}, "\xD8\xE0\xF5"},
        {{0x2D, 0x4E}, "?"},                           // a CJK character
        {{0x3D, 0xD8, 0x00, 0xDE, 0x21, 0x00}, "?!"},  // a surrogate pair is one character
        {{0x00, 0xDC, 0x21, 0x00}, "?!"},              // a lone low surrogate
        {{0x3D, 0xD8}, "?"},                           // a lone high surrogate at the end
        {{0x41, 0x00, 0x42}, "A"},                     // an odd byte left over
    };
    for (const Case& c : cases) EXPECT_EQ(plat::Utf16LeToCp1251(c.le), c.bytes);
}

}  // namespace
