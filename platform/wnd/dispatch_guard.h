#pragma once
// Marks a window as having one of its handlers on the stack, so that
// destroying it from inside defers freeing it until the handler returns.

#include "platform/wnd/window.h"

namespace plat {

class DispatchGuard {
public:
    explicit DispatchGuard(Window& window) : m_window(window) { ++m_window.m_dispatching; }
    ~DispatchGuard() { --m_window.m_dispatching; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    Window& m_window;
};

}  // namespace plat
