#pragma once
// The timing of the fading message box: it holds for ten ticks, then fades in steps of ten
// from full strength and ends once too little is left to see.
struct MessageFade {
    struct Step {
        bool capture = false;  // take the box's own look before its first blended frame
        bool blend = false;    // draw a frame at `alpha`
        bool end = false;      // close the box
        int alpha = 255;
    };

    static constexpr int kHoldTicks = 10;
    static constexpr int kAlphaStep = 10;
    static constexpr int kLastInvisible = 9;

    Step Tick() {
        if (hold > 0) {
            --hold;
            return {};
        }
        Step step;
        step.capture = alpha == 255;
        alpha -= kAlphaStep;
        step.alpha = alpha;
        step.end = alpha <= kLastInvisible;
        step.blend = !step.end;
        return step;
    }
    bool Fading() const { return alpha < 255; }

    int hold = kHoldTicks;
    int alpha = 255;
};
