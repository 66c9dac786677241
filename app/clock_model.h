#pragma once
// The time accounting of the two-sided game clock, apart from its windows so that it can be
// driven by a fake time source. Colours are 0 = Black, 1 = White; times are whole seconds.
#include <array>
#include <cstdint>
#include <string>

#include "engine/host.h"

// "%02d:%02d:%02d" of hours, minutes and seconds; hours past 99 take more digits. A negative
// count never reaches the display: it shows as zero.
std::string FormatClockTime(int64_t seconds);

// "Black" for 0, "White" for 1.
const char* ColourName(int colour);

class ClockModel {
public:
    // Where the clock's times go: a colour's display and the moment a count-down runs out.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void DrawTime(int64_t seconds, int colour) = 0;
        virtual void FlagFell() = 0;
    };

    // Both turns start at construction, so a tick before the first reset counts from here and not
    // from the epoch.
    ClockModel(SecondsClock& time, Listener* listener);

    void Reset();
    void SwitchTo(int colour);
    void Pause();
    void Resume();
    void TogglePause();
    void Stop();
    void Tick();

    void SetLimit(int seconds, int colour);
    void DisableLimit() { m_countDown = {false, false}; }
    // That colour's time counts up again and can no longer run out; the other's is left alone.
    void CountUp(int colour) { m_countDown[Index(colour)] = false; }
    int GetLimit(int colour) const { return m_limit[Index(colour)]; }
    int GetUsed(int colour) const { return int(m_used[Index(colour)]); }
    int GetRemaining(int colour) const;
    bool IsRunning() const { return m_running; }
    bool HasExpired() const { return m_flagFallen; }
    bool IsCountingDown(int colour) const { return m_countDown[Index(colour)]; }
    int GetRunningColour() const { return m_current; }

    // The stored time of a colour as its display shows it: used, or when it counts down what is
    // left of its limit (never below zero).
    int64_t StoredTime(int colour) const;
    // The current colour's time as its display shows it with the turn so far counted, running
    // or paused.
    int64_t LiveTime() const;
    void Show(int colour);

private:
    static int Index(int colour) { return colour == 1 ? 1 : 0; }
    // Seconds the current colour's turn has run, from the running or the paused form of its start.
    int64_t TurnSeconds(int64_t now) const;
    int64_t Displayed(int64_t seconds, int colour) const;
    void Draw(int64_t seconds, int colour);

    SecondsClock& m_time;
    Listener* m_listener;

    bool m_running = true;
    bool m_fresh = false;
    bool m_flagFallen = false;
    std::array<int64_t, 2> m_used{};
    // While running: when the current colour's turn began (moved forward by pauses). While
    // stopped or paused: minus the seconds the current colour's turn had run.
    std::array<int64_t, 2> m_start{};
    std::array<int, 2> m_limit{};
    int m_current = 1;
    // Which colours count down from their limits; a limit set counts down that colour only.
    std::array<bool, 2> m_countDown{};
};
