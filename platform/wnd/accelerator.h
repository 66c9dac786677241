#pragma once
// Key accelerators: a window's table turns a key press or a typed character
// into a command before the focused window sees it.

#include <vector>

#include "platform/wnd/input.h"

namespace plat {

struct Accelerator {
    bool character = false;  // true: matches a typed character (key holds it); false: a key code
    int key = 0;
    unsigned mods = 0;  // key codes only: the modifiers that must be held, exactly
    int command = 0;

    static Accelerator Key(int keyCode, unsigned modifiers, int command) {
        return {false, keyCode, modifiers, command};
    }
    static Accelerator Char(char32_t ch, int command) { return {true, int(ch), 0, command}; }
};

// The command of the first entry that matches event, or 0.
inline int MatchAccelerator(const std::vector<Accelerator>& table, const InputEvent& event) {
    for (const Accelerator& a : table) {
        if (a.character) {
            if (event.type == EventType::Char && event.ch == char32_t(a.key)) return a.command;
        } else if (event.type == EventType::KeyDown && event.key == a.key &&
                   (event.mods & (kModShift | kModCtrl | kModAlt)) == a.mods) {
            return a.command;
        }
    }
    return 0;
}

}  // namespace plat
