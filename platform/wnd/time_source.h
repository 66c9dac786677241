#pragma once
// The one clock of the window layer: timers, double-click timing and the
// pump's poll throttle all read it, so tests can drive them by hand.

#include <cstdint>

namespace plat {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Milliseconds from an arbitrary start; never goes backwards.
    virtual std::uint64_t NowMs() = 0;
};

// The monotonic system clock.
class SteadyTimeSource final : public TimeSource {
public:
    std::uint64_t NowMs() override;
};

// A clock that moves only when told to.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(std::uint64_t startMs = 0) : m_now(startMs) {}
    std::uint64_t NowMs() override { return m_now; }
    void Advance(std::uint64_t ms) { m_now += ms; }
    void Set(std::uint64_t ms) { m_now = ms > m_now ? ms : m_now; }

private:
    std::uint64_t m_now;
};

}  // namespace plat
