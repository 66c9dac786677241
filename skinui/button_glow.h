#pragma once
// The hover glow of an image button: full strength while the mouse is over it,
// fading in random steps on a timer once the mouse has left or the button was
// released. The window feeds it events and carries out the effects it asks for.

#include <cstdint>

constexpr unsigned kGlowTimerId = 1000;
constexpr unsigned kGlowTimerMs = 70;
constexpr int kGlowFull = 255;
constexpr int kGlowMinStep = 5;
constexpr int kGlowMaxStep = 9;

class ButtonGlow {
public:
    struct Effects {
        bool draw = false;
        bool startTimer = false;
        bool stopTimer = false;
        bool capture = false;
        bool releaseCapture = false;
        friend bool operator==(const Effects&, const Effects&) = default;
    };

    Effects MouseMove(bool inside);
    Effects ButtonUp();
    // One timer tick; step is the fade step, kGlowMinStep to kGlowMaxStep.
    Effects Tick(int step);

    int Glow() const { return m_glow; }
    bool FadeRunning() const { return m_fadeRunning; }

private:
    Effects StartFade();

    int m_glow = 0;
    bool m_fadeRunning = false;
};
