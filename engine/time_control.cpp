#include "engine/time_control.h"

void ResetTimeControls(TimeControlState states[2], const TimeControlLimits& limits, TimeControlClock& clock) {
    for (int colour : {1, 0}) {
        states[colour] = TimeControlState{};
        states[colour].SetLimit(limits.primary);
    }
    SetClockLimit(states[1], 1, clock);
    SetClockLimit(states[0], 0, clock);
}

void SetClockLimit(const TimeControlState& state, int colour, TimeControlClock& clock) {
    switch (state.Limit().GetType()) {
        case LIMIT_PLIES:
        case LIMIT_SECONDS:
            clock.DisableLimit();
            break;
        case LIMIT_GAME:
        case LIMIT_TOURNAMENT:
            clock.SetLimit(state.Limit().Value2() * 60 + state.GetCarry(), colour);
            break;
        default:
            break;  // no control, or a type we do not know: the clock stays as it is
    }
}

void AdvanceTimeControl(TimeControlState states[2], const TimeControlLimits& limits, int historyCount,
                        int sideToMove, TimeControlClock& clock) {
    if (clock.HasExpired()) return;  // a side has lost on time: nothing moves on any more
    const int moved = sideToMove == 1 ? 0 : 1;
    TimeControlState& s = states[moved];
    if (s.Limit().GetType() == LIMIT_TOURNAMENT) {
        // Each side's k-th move has number k, whichever side moved first.
        const int moveNumber = (historyCount - 1) / 2;
        if (moveNumber - s.GetStartMove() + 1 == s.Limit().Value1()) {
            // Taken before the clock charges this move, which then counts against the new period.
            s.SetCarry(clock.GetLimit(moved) - clock.GetUsed(moved));
            const int index = s.GetIndex() + 1;
            if (index < 2 && limits.Get(index).GetType() != LIMIT_NONE) s.SetLimit(limits.Get(index));
            s.SetStartMove(moveNumber + 1);
            s.SetIndex(index);
            SetClockLimit(s, moved, clock);
        }
    }
    clock.SwitchTo(sideToMove);
}
