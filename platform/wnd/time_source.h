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
    // The same clock read cheaply, at most a few milliseconds behind NowMs, for a caller that
    // asks between every two moves the engine searches; exact unless a source has a cheaper read.
    virtual std::uint64_t CoarseNowMs() { return NowMs(); }
};

// The monotonic system clock.
class SteadyTimeSource final : public TimeSource {
public:
    std::uint64_t NowMs() override;
    // The kernel's tick-resolution clock: a third of the cost, one tick (a few ms) coarse.
    std::uint64_t CoarseNowMs() override;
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
