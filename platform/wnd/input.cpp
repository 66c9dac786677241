/*
 * Builds input event records and converts keys and code points to the bytes they type. The
 * factories set the fields their kind of event uses and leave the rest at their defaults, so a
 * mouse event made here reports no held buttons.
 */
#include "platform/wnd/input.h"

namespace plat {

InputEvent InputEvent::Mouse(EventType type, Point pos, MouseButton button, unsigned mods) {
    InputEvent e;
    e.type = type;
    e.pos = pos;
    e.button = button;
    e.mods = mods;
    return e;
}

InputEvent InputEvent::Key(EventType type, int keyCode, unsigned mods, std::string text) {
    InputEvent e;
    e.type = type;
    e.key = keyCode;
    e.mods = mods;
    e.text = std::move(text);
    return e;
}

InputEvent InputEvent::Character(char32_t ch, unsigned mods) {
    InputEvent e;
    e.type = EventType::Char;
    e.ch = ch;
    e.mods = mods;
    return e;
}

std::string ControlText(int keyCode, unsigned mods) {
    if (mods & kModAlt) return {};
    if (mods & kModCtrl) {
        // Ctrl+C gives 'C' - 'A' + 1 = 3.
        if (keyCode >= 'A' && keyCode <= 'Z') return std::string(1, char(keyCode - 'A' + 1));
        if (keyCode == key::Return) return "\n";
        if (keyCode == key::Backspace) return "\x7F";
    }
    // Ctrl with another key also ends up here, so Ctrl+Tab still types a tab.
    switch (keyCode) {
        case key::Backspace:
        case key::Tab:
        case key::Return:
        case key::Escape:
            return std::string(1, char(keyCode));
        default:
            return {};
    }
}

std::string EncodeUtf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += char(ch);
    } else if (ch < 0x800) {
        out += char(0xC0 | (ch >> 6));
        out += char(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        // Splits 16 bits as 4 + 6 + 6: 0x20AC gives E2 82 AC.
        out += char(0xE0 | (ch >> 12));
        out += char(0x80 | ((ch >> 6) & 0x3F));
        out += char(0x80 | (ch & 0x3F));
    } else {
        out += char(0xF0 | (ch >> 18));
        out += char(0x80 | ((ch >> 12) & 0x3F));
        out += char(0x80 | ((ch >> 6) & 0x3F));
        out += char(0x80 | (ch & 0x3F));
    }
    return out;
}

}  // namespace plat
