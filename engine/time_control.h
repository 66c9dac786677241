#pragma once
// The game's time-control steps over the two sides' states: a fresh start under the primary
// limit, the clock's count-down for one side, and the advance of a side's period after its move.
// The document calls these; they are kept free of it so they can be driven with a fake clock.
#include "engine/search_limit.h"

// The game clock, as far as time controls use it (seconds throughout).
class TimeControlClock {
public:
    virtual ~TimeControlClock() = default;
    virtual void SetLimit(int seconds, int colour) = 0;  // count down; that side's used time := 0
    virtual void DisableLimit() = 0;                     // both sides count up
    virtual int GetLimit(int colour) const = 0;
    virtual int GetUsed(int colour) const = 0;
    virtual bool HasExpired() const = 0;
    virtual void SwitchTo(int colour) = 0;
};

// The primary (index 0) and secondary (index 1) limits chosen by the user.
struct TimeControlLimits {
    SearchLimit primary;
    SearchLimit secondary{LIMIT_NONE, 0, 0};
    const SearchLimit& Get(int index) const { return index == 0 ? primary : secondary; }
};

// states[colour], colour 0 Black, 1 White.
void ResetTimeControls(TimeControlState states[2], const TimeControlLimits& limits, TimeControlClock& clock);
void SetClockLimit(const TimeControlState& state, int colour, TimeControlClock& clock);
// Called after a move with no game-ending result has been made and pushed on the history;
// historyCount counts that move, sideToMove is the side now to move.
void AdvanceTimeControl(TimeControlState states[2], const TimeControlLimits& limits, int historyCount,
                        int sideToMove, TimeControlClock& clock);
