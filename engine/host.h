#pragma once
// The narrow interfaces through which the engine reaches the program around it. The engine
// itself owns no window, clock or sound; the application implements these, tests use fakes.
#include <cstdint>
#include <functional>
#include <string_view>

// Takes at most one pending message after every searched move, so the window stays alive while
// the engine thinks on the interface thread. Handlers may run re-entrantly from inside PumpOne.
enum class PumpResult { Nothing, Dispatched, CloseRequested };
class EventPump {
public:
    virtual ~EventPump() = default;
    // Removes one message, if any. A close request (quit, main window destroyed, system close) is
    // taken but not dispatched: the caller stops its search and calls PostClose.
    virtual PumpResult PumpOne() = 0;
    // Asks the main window to close once the search has unwound.
    virtual void PostClose() = 0;
};

// Whole seconds from one steady source, shared with the game clock.
class SecondsClock {
public:
    virtual ~SecondsClock() = default;
    virtual int64_t NowSeconds() = 0;
};

// Periodic timers on the game clock's window. Ticks arrive only between searched moves (from the
// pump or the main loop), never in parallel with the search.
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual bool StartTimer(int id, unsigned periodMs, std::function<void()> onTick) = 0;
    virtual void StopTimer(int id) = 0;
};

// The game clock, as far as the engine uses it: its per-second tick while a search has the
// clock's own timer stopped, and the seconds a side has used.
class GameClock {
public:
    virtual ~GameClock() = default;
    virtual void Tick() = 0;
    virtual int GetUsed(int colour) const = 0;
};

// The two preferences the engine reads; read on every use, since a dialog may change them while
// the engine thinks.
class EngineOptions {
public:
    virtual ~EngineOptions() = default;
    virtual bool RandomizeMoves() const = 0;
    virtual bool CanResign() const = 0;
};

// Sound requests and the user-facing notices the engine can raise.
class EngineNotifier {
public:
    virtual ~EngineNotifier() = default;
    virtual void PlaySound(int code) = 0;
    virtual void ShowMessage(std::string_view text, bool warning) = 0;
    virtual void BeginWait() = 0;  // busy cursor around a hint search
    virtual void EndWait() = 0;
};

// What one engine (and every search nested in it) is wired to. Any pointer may be null: a null
// pump never dispatches, a null clock reads 0, a missing game clock is not ticked, missing options
// read as off, a missing timer service means no time limit can fire.
struct EngineHost {
    EventPump* pump = nullptr;
    SecondsClock* clock = nullptr;
    TimerService* timers = nullptr;
    GameClock* gameClock = nullptr;
    EngineOptions* options = nullptr;
    EngineNotifier* notifier = nullptr;
};
