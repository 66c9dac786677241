#pragma once
// The timers of all windows, keyed by (window, id). A timer that fell behind
// fires once, not once per missed period.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace plat {

struct Timer {
    std::uint64_t window = 0;
    int id = 0;
    unsigned period = 0;
    std::uint64_t due = 0;
    std::function<void(int)> callback;
};

class TimerList {
public:
    // Creates or restarts the timer; the first tick comes period ms after now.
    void Set(std::uint64_t window, int id, unsigned periodMs, std::uint64_t now,
             std::function<void(int)> callback);
    void Kill(std::uint64_t window, int id);
    void KillAll(std::uint64_t window);
    bool Empty() const { return m_timers.empty(); }
    std::size_t Count() const { return m_timers.size(); }
    // The earliest due time, or ~0 with no timers.
    std::uint64_t NextDue() const { return m_nextDue; }
    // Takes the most overdue timer that is due at now and schedules its next
    // tick; returns a copy to deliver.
    std::optional<Timer> TakeDue(std::uint64_t now);

private:
    void Recompute();
    std::vector<Timer> m_timers;
    std::uint64_t m_nextDue = ~std::uint64_t(0);
};

}  // namespace plat
