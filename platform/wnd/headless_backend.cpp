/*
 * Keeps a whole window-system back-end in memory: presented pixels land in a screen surface,
 * queued input is drained by polling, and waiting is what moves the program on. Each wait runs one
 * scripted step or, with none left, advances the manual clock by the timeout.
 */
#include "platform/wnd/headless_backend.h"

#include <cstring>

namespace plat {

HeadlessBackend::HeadlessBackend(Size size, ManualTimeSource& clock)
    : m_size(size), m_clock(clock), m_screen(size.cx, size.cy) {}

void HeadlessBackend::Present(const Surface& desktop, std::span<const Rect> dirty) {
    ++m_presentCount;
    for (const Rect& d : dirty) {
        // Clipped to both surfaces so the row copies stay in bounds when their sizes differ.
        const Rect r = d.Intersect(m_screen.Bounds()).Intersect(desktop.Bounds());
        if (r.IsEmpty()) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::memcpy(m_screen.Row(y) + r.left, desktop.Row(y) + r.left,
                        std::size_t(r.Width()) * sizeof(Pixel));
        }
        m_presented.push_back(r);
    }
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    ++m_polls;
    for (; !m_systemInput.empty(); m_systemInput.pop_front()) {
        InputEvent& e = m_systemInput.front();
        if (e.type == EventType::MouseDown && !m_dragging && IsDragPoint(e.pos)) {
            m_dragging = true;
            ++m_windowDrags;
            continue;
        }
        if (m_dragging && e.type == EventType::MouseUp) {
            m_dragging = false;
            continue;
        }
        out.push_back(std::move(e));
    }
}

bool HeadlessBackend::Wait(int timeoutMs) {
    if (!m_script.empty()) {
        auto step = std::move(m_script.front());
        m_script.pop_front();
        // A step counts as progress, so the idle budget starts afresh.
        m_idleUsed = 0;
        step();
        return true;
    }
    // With 599990 ms used of the default 600000, a 20 ms wait fails and leaves the clock alone.
    if (timeoutMs < 0 || m_idleUsed + std::uint64_t(timeoutMs) > m_idleLimit) return false;
    m_idleUsed += std::uint64_t(timeoutMs);
    m_clock.Advance(std::uint64_t(timeoutMs));
    return true;
}

bool HeadlessBackend::ReadScreen(Surface& out) {
    out = m_screen;
    return true;
}

}  // namespace plat
