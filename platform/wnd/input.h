#pragma once
// Input as the window layer delivers it: key codes, modifiers, mouse buttons
// and one event record that the back-ends fill and the desktop routes.

#include <cstdint>
#include <string>

#include "platform/gfx/geometry.h"

namespace plat {

// Key codes. Keys that have an ASCII control or printable code use it
// (letters are upper case, digits are '0'..'9'); the rest lie above 0xFF.
namespace key {
constexpr int Cancel = 3;  // Ctrl+Break
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 0x100;
constexpr int Right = 0x101;
constexpr int Up = 0x102;
constexpr int Down = 0x103;
constexpr int Home = 0x104;
constexpr int End = 0x105;
constexpr int PageUp = 0x106;
constexpr int PageDown = 0x107;
constexpr int Insert = 0x108;
constexpr int Delete = 0x109;
constexpr int Pause = 0x10A;
constexpr int F1 = 0x110;  // F1..F12 are consecutive
constexpr int Shift = 0x120;
constexpr int Control = 0x121;
constexpr int Alt = 0x122;
}  // namespace key

enum Modifier : unsigned {
    kModNone = 0,
    kModShift = 1,
    kModCtrl = 2,
    kModAlt = 4,
};

enum class MouseButton { None, Left, Right, Middle };

// Mouse buttons held, as a bit set.
enum ButtonState : unsigned {
    kButtonLeft = 1,
    kButtonRight = 2,
    kButtonMiddle = 4,
};

enum class CursorShape { Arrow, Wait };

enum class EventType {
    MouseDown,
    MouseUp,
    MouseDoubleClick,  // made by the desktop from a second press; back-ends never send it
    MouseMove,
    MouseWheel,
    KeyDown,
    KeyUp,
    Char,              // one character, ch; made from KeyDown's text or sent alone
    CloseRequest,      // the user closed the desktop's own window
    TerminateRequest,  // the session or a signal (SIGTERM, SIGINT) asks the program to end
    Exposed,           // the desktop's window was shown again or regained the focus
    FocusLost,         // the desktop's window lost the keyboard focus
};

struct InputEvent {
    EventType type = EventType::MouseMove;
    Point pos;  // desktop coordinates when queued; the target's own when delivered
    MouseButton button = MouseButton::None;
    unsigned buttons = 0;  // ButtonState bits held
    unsigned mods = 0;     // Modifier bits
    int key = 0;           // KeyDown/KeyUp
    std::string text;      // KeyDown: the characters the key types (UTF-8), if any
    char32_t ch = 0;       // Char
    int wheel = 0;         // MouseWheel: positive away from the user

    bool IsMouse() const { return type <= EventType::MouseWheel; }
    bool IsKey() const {
        return type == EventType::KeyDown || type == EventType::KeyUp || type == EventType::Char;
    }

    static InputEvent Mouse(EventType type, Point pos, MouseButton button = MouseButton::Left,
                            unsigned mods = 0);
    // A key press; text is what it types (control characters included, see ControlText).
    static InputEvent Key(EventType type, int keyCode, unsigned mods = 0, std::string text = {});
    static InputEvent Character(char32_t ch, unsigned mods = 0);
    // An event with no data (CloseRequest, Exposed, FocusLost).
    static InputEvent Notice(EventType type) {
        InputEvent e;
        e.type = type;
        return e;
    }
};

// The control character a key types, as a one-byte string, or "": Ctrl+letter
// types letter - 'A' + 1, Ctrl+Return a line feed, Ctrl+Backspace DEL, and
// Backspace, Tab, Return, Escape type their codes.
std::string ControlText(int keyCode, unsigned mods);

// UTF-8 of one code point.
std::string EncodeUtf8(char32_t ch);

}  // namespace plat
