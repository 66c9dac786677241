/*
 * Works out what a list item shows and whether it is marked. ShownItemText decodes the item into
 * code points, cuts the suffix there and encodes the remainder, so a multi-byte letter is never
 * split. Decoding has no failure result: a byte that starts no complete sequence becomes a
 * character of its own value.
 */
#include "skinui/list_item_text.h"

namespace {

// Length in bytes of the code point that starts at text[i].
std::size_t CodePointLength(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xD0 is 110 followed by 10000, so 2. A stray
    // continuation byte gives 1.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end counts as one byte, which keeps the loop below inside the
    // text.
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = CodePointLength(text, i);
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Strips the length bits: D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string ShownItemText(std::string_view item) {
    // An item shorter than its suffix shows nothing rather than reading before its start.
    std::u32string chars = DecodeUtf8(item);
    chars.resize(chars.size() >= 2 ? chars.size() - 2 : 0);
    return EncodeUtf8(chars);
}

// Comparing a byte is enough, since ASCII bytes never occur inside a multi-byte sequence.
bool IsMarkedItem(std::string_view item) { return !item.empty() && item.back() == '0'; }
