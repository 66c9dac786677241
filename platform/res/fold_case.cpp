/*
 * Upper-cases text byte by byte, treating the two-byte UTF-8 sequences of Russian letters as units
 * and copying the rest through; EqualsNoCase compares two folded copies. Each replacement has as
 * many bytes as what it replaces, so the output is as long as the input.
 */
#include "platform/res/fold_case.h"

namespace plat {

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out += char(c - 'a' + 'A');
            continue;
        }
        // A lead byte at the very end has no partner and is copied unchanged, which keeps the read
        // of text[i + 1] in bounds.
        if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            // U+0430..U+043F (D0 B0..D0 BF) -> U+0410..U+041F (D0 90..D0 9F)
            if (c == 0xD0 && d >= 0xB0 && d <= 0xBF) {
                out += char(0xD0);
                out += char(d - 0x20);
                ++i;
                continue;
            }
            // U+0440..U+044F (D1 80..D1 8F) -> U+0420..U+042F (D0 A0..D0 AF)
            if (c == 0xD1 && d >= 0x80 && d <= 0x8F) {
                out += char(0xD0);
                out += char(d + 0x20);
                ++i;
                continue;
            }
            // U+0451 (D1 91) -> U+0401 (D0 81)
            if (c == 0xD1 && d == 0x91) {
                out += char(0xD0);
                out += char(0x81);
                ++i;
                continue;
            }
        }
        out += char(c);
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
}

}  // namespace plat
