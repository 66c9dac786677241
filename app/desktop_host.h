#pragma once
// The document's services on the real platform: the engine's pump through the desktop's
// message queue, the desktop's seconds, the game clock's window and the sound thread.
#include "app/chess_services.h"

class Clock;
namespace plat {
class Desktop;
class SoundThread;
}  // namespace plat

// One message per call; a close request (or the program quitting) stops the search, which then
// asks the main window to close once it has unwound.
class DesktopPump final : public EventPump {
public:
    explicit DesktopPump(plat::Desktop& desktop) : m_desktop(desktop) {}
    PumpResult PumpOne() override;
    void PostClose() override;

private:
    plat::Desktop& m_desktop;
};

class DesktopSeconds final : public SecondsClock {
public:
    explicit DesktopSeconds(plat::Desktop& desktop) : m_desktop(desktop) {}
    int64_t NowSeconds() override;

private:
    plat::Desktop& m_desktop;
};

// The main window's clock; the search's timers run on the clock's window.
class ClockWindowAdapter final : public ChessClock {
public:
    explicit ClockWindowAdapter(Clock& clock) : m_clock(clock) {}
    void SetLimit(int seconds, int colour) override;
    void DisableLimit() override;
    void CountUp(int colour) override;
    int GetLimit(int colour) const override;
    int GetUsed(int colour) const override;
    bool HasExpired() const override;
    void SwitchTo(int colour) override;
    void Tick() override;
    bool StartTimer(int id, unsigned periodMs, std::function<void()> onTick) override;
    void StopTimer(int id) override;
    void Reset() override;
    void Stop() override;
    bool IsRunning() const override;
    int GetRunningColour() const override;
    void StartTicking() override;
    void StopTicking() override;
    void Pause() override;
    void Resume() override;

private:
    Clock& m_clock;
};

class SoundThreadSink final : public SoundSink {
public:
    explicit SoundThreadSink(plat::SoundThread& thread) : m_thread(thread) {}
    void Post(int code) override;

private:
    plat::SoundThread& m_thread;
};
