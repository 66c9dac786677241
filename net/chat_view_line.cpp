/*
 * Reads the fields of a view line in fixed order from one stream, each helper going on where the
 * last one stopped. The result is built in a local and moved out at the end, so a failed parse
 * leaves the caller's object untouched.
 */
#include "net/chat_view_line.h"

#include <algorithm>
#include <sstream>

namespace {

bool ReadRect(std::istringstream& in, plat::Rect& rect) {
    return static_cast<bool>(in >> rect.left >> rect.top >> rect.right >> rect.bottom);
}

bool ReadColour(std::istringstream& in, plat::Pixel& colour) {
    int r = 0, g = 0, b = 0;
    if (!(in >> r >> g >> b)) return false;
    // Tested while still int: the cast below would turn 256 into 0.
    for (int part : {r, g, b})
        if (part < 0 || part > 255) return false;
    colour = plat::Rgb(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
    return true;
}

}  // namespace

bool ParseChatViewLine(std::string_view rest, bool withIcons, ChatViewLine& out) {
    std::istringstream in{std::string(rest)};
    ChatViewLine line;
    if (!ReadRect(in, line.rect) || !ReadColour(in, line.text) || !ReadColour(in, line.back)) return false;
    if (!(in >> line.thumb) || !ReadRect(in, line.track)) return false;
    if (withIcons) {
        if (!(in >> line.gameIcon >> line.messageIcon)) return false;
        // The min stops resize from padding a shorter name with zeros: 40 characters become 31, 8
        // stay 8.
        line.gameIcon.resize(std::min(line.gameIcon.size(), kMaxIconName));
        line.messageIcon.resize(std::min(line.messageIcon.size(), kMaxIconName));
    }
    out = std::move(line);
    return true;
}
