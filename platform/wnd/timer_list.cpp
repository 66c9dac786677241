/*
 * Keeps an unsorted list of timers and caches the earliest due time, so a poll with nothing due
 * costs one comparison. Set, Kill, KillAll and TakeDue change the list and then call Recompute,
 * without which the cache would be stale. The caller supplies the time and runs the callback
 * itself.
 */
#include "platform/wnd/timer_list.h"

#include <algorithm>

namespace plat {

void TimerList::Set(std::uint64_t window, int id, unsigned periodMs, std::uint64_t now,
                    std::function<void(int)> callback) {
    // A zero period would fire on every pass of the loop; the shortest is 1 ms.
    const unsigned period = std::max(periodMs, 1u);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == m_timers.end()) {
        m_timers.push_back({window, id, period, now + period, std::move(callback)});
    } else {
        it->period = period;
        it->due = now + period;
        it->callback = std::move(callback);
    }
    Recompute();
}

void TimerList::Kill(std::uint64_t window, int id) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.window == window && t.id == id; });
    Recompute();
}

void TimerList::KillAll(std::uint64_t window) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.window == window; });
    Recompute();
}

std::optional<Timer> TimerList::TakeDue(std::uint64_t now) {
    if (now < m_nextDue) return std::nullopt;
    auto it = std::min_element(m_timers.begin(), m_timers.end(),
                               [](const Timer& a, const Timer& b) { return a.due < b.due; });
    Timer copy = *it;
    it->due += it->period;
    // Missed periods are skipped: with period 10, due 100 and now 135, 110 is still past, so the
    // next tick is at 145.
    if (it->due <= now) it->due = now + it->period;
    Recompute();
    return copy;
}

void TimerList::Recompute() {
    m_nextDue = ~std::uint64_t(0);
    for (const Timer& t : m_timers) m_nextDue = std::min(m_nextDue, t.due);
}

}  // namespace plat
