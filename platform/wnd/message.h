#pragma once
// Commands and the messages that windows post and send to each other.

#include <cstdint>

namespace plat {

class Window;

// Command ids the dialog manager sends.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

struct Command {
    int id = 0;
    int code = 0;              // notification code: 0 for a click or a menu/accelerator command
    Window* sender = nullptr;  // the control that sent it, when one did (never kept past the call)
};

// A message a window defines for itself or its peers (ids of the program's own choosing).
struct Message {
    int id = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

}  // namespace plat
