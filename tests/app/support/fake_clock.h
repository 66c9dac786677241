#pragma once
// A game clock for headless documents: the real time accounting over seconds that move only
// when a test moves them, and the search's timers kept so a test can fire them.
#include <functional>
#include <map>

#include "app/chess_services.h"
#include "app/clock_model.h"

namespace apptest {

struct ManualSeconds : SecondsClock {
    int64_t now = 1000;
    int64_t NowSeconds() override { return now; }
};

class FakeClock final : public ChessClock, private ClockModel::Listener {
public:
    explicit FakeClock(SecondsClock& seconds) : m_model(seconds, this) {}
    std::function<void()> onFlag;  // what the clock's window sends: ID_LOSS_ON_TIME
    bool ticking = true;
    std::map<int, std::function<void()>> timers;

    void SetLimit(int seconds, int colour) override { m_model.SetLimit(seconds, colour); }
    void DisableLimit() override { m_model.DisableLimit(); }
    void CountUp(int colour) override { m_model.CountUp(colour); }
    int GetLimit(int colour) const override { return m_model.GetLimit(colour); }
    int GetUsed(int colour) const override { return m_model.GetUsed(colour); }
    bool HasExpired() const override { return m_model.HasExpired(); }
    void SwitchTo(int colour) override { m_model.SwitchTo(colour); }
    void Tick() override { m_model.Tick(); }
    bool StartTimer(int id, unsigned, std::function<void()> onTick) override {
        timers[id] = std::move(onTick);
        return true;
    }
    void StopTimer(int id) override { timers.erase(id); }
    void Reset() override { m_model.Reset(); }
    void Stop() override { m_model.Stop(); }
    bool IsRunning() const override { return m_model.IsRunning(); }
    int GetRunningColour() const override { return m_model.GetRunningColour(); }
    void StartTicking() override { ticking = true; }
    void StopTicking() override { ticking = false; }
    // One second of the clock's own timer (when it runs) and of every search timer.
    void FireTimers() {
        if (ticking) Tick();
        auto copy = timers;
        for (auto& [id, tick] : copy) tick();
    }
    // What a colour's display shows now: its stored time, or its live time while it runs.
    int64_t Shown(int colour) const { return m_shown[colour == 1 ? 1 : 0]; }
    bool CountsDown(int colour) const { return m_model.IsCountingDown(colour); }

private:
    void DrawTime(int64_t seconds, int colour) override { m_shown[colour == 1 ? 1 : 0] = seconds; }
    void FlagFell() override {
        if (onFlag) onFlag();
    }
    int64_t m_shown[2] = {0, 0};
    ClockModel m_model;
};

}  // namespace apptest
