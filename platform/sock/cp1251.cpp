/*
 * Converts text between Windows-1251 and Unicode one character at a time. Bytes below 0x80 map to
 * themselves, those from 0xC0 up by arithmetic, and the 64 between through kHigh, with kReverse
 * for the opposite direction. The string functions decode UTF-8 or UTF-16 into code points and
 * pass them to CodePointToCp1251, putting '?' where there is no byte.
 */
#include "platform/sock/cp1251.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/wnd/input.h"  // EncodeUtf8

namespace plat {
namespace {

// Bytes 0x80-0xBF; 0xC0-0xFF are U+0410-U+044F in order. 0x98 has no
// character in the code page; it stands for U+0098 so that it survives a round trip.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// kHigh sorted by code point, for the way back.
struct Reverse {
    // Pairs of code point and byte. The code points in kHigh are all different, so sorting the
    // pairs orders them by code point, as the binary search needs.
    std::array<std::pair<char16_t, std::uint8_t>, 64> entries{};
    constexpr Reverse() {
        for (std::size_t i = 0; i < kHigh.size(); ++i) entries[i] = {kHigh[i], std::uint8_t(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }
};
constexpr Reverse kReverse;

// One code point from the front of text (consumed), or nothing for a
// malformed sequence (one byte consumed).
bool NextUtf8(std::string_view& text, char32_t& cp) {
    // The text must not be empty; Utf8ToCp1251 tests that before each call.
    const auto lead = std::uint8_t(text[0]);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        text.remove_prefix(1);
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        // The smallest value allowed for each length serves to reject overlong forms: C0 80
        // decodes to 0, below 0x80. A good pair such as D0 90 gives 0x10 << 6 | 0x10 = 0x410.
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        text.remove_prefix(1);
        return false;
    }
    if (text.size() < std::size_t(length)) {
        text.remove_prefix(1);
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const auto b = std::uint8_t(text[i]);
        if ((b & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        text.remove_prefix(1);
        return false;
    }
    text.remove_prefix(std::size_t(length));
    return true;
}

}  // namespace

char32_t Cp1251ToCodePoint(std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return char32_t(0x0410 + (byte - 0xC0));
    return kHigh[byte - 0x80];
}

std::uint8_t CodePointToCp1251(char32_t cp, bool* exact) {
    if (cp < 0x80) return std::uint8_t(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return std::uint8_t(0xC0 + (cp - 0x0410));
    const auto& e = kReverse.entries;
    // Compared as char32_t, so a code point above 0xFFFF is not cut down to 16 bits and mistaken
    // for a table entry.
    auto it = std::lower_bound(e.begin(), e.end(), cp, [](const auto& entry, char32_t value) {
        return char32_t(entry.first) < value;
    });
    if (it != e.end() && char32_t(it->first) == cp) return it->second;
    // The flag is cleared here but not set to true, so one flag can gather the outcome of a whole
    // string.
    if (exact) *exact = false;
    return '?';
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // An estimate, not a limit: U+20AC, for one, takes three bytes in UTF-8.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) out += EncodeUtf8(Cp1251ToCodePoint(std::uint8_t(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8, bool* exact) {
    if (exact) *exact = true;
    std::string out;
    // Enough for any input, since each output byte uses up at least one input byte.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t cp = 0;
        if (NextUtf8(utf8, cp)) {
            out += char(CodePointToCp1251(cp, exact));
        } else {
            if (exact) *exact = false;
            out += '?';
        }
    }
    return out;
}

std::string Utf16LeToCp1251(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        // The low byte comes first: 10 04 is 0x0410, which becomes byte 0xC0. The bound of i + 1
        // below keeps the look at a second unit inside the data.
        const char32_t unit = char32_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = char32_t(bytes[2 * i + 2] | (bytes[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++i;  // a pair: the character is outside the code page anyway
                out += '?';
                continue;
            }
        }
        // A lone surrogate gives one '?', and the unit after it is then treated on its own.
        out += (unit >= 0xD800 && unit <= 0xDFFF) ? '?' : char(CodePointToCp1251(unit));
    }
    return out;
}

}  // namespace plat
