#include "skinui/button_glow.h"

ButtonGlow::Effects ButtonGlow::MouseMove(bool inside) {
    Effects e;
    if (!inside) {
        e = StartFade();
        e.releaseCapture = true;
        return e;
    }
    if (m_glow != kGlowFull) {
        m_glow = kGlowFull;
        e.draw = true;
    }
    if (m_fadeRunning) {
        m_fadeRunning = false;
        e.stopTimer = true;
    }
    // Holding the mouse lets the button see the move that leaves it.
    e.capture = true;
    return e;
}

ButtonGlow::Effects ButtonGlow::ButtonUp() { return StartFade(); }

// A button that has already faded out stays dark: starting from nothing would
// only step below zero.
ButtonGlow::Effects ButtonGlow::StartFade() {
    Effects e;
    if (!m_fadeRunning && m_glow > 0) {
        m_fadeRunning = true;
        e.startTimer = true;
    }
    return e;
}

ButtonGlow::Effects ButtonGlow::Tick(int step) {
    Effects e;
    if (!m_fadeRunning) return e;
    // Work in int so that a step never wraps the strength round to bright.
    m_glow -= step;
    if (m_glow <= 10) {
        m_glow = 0;
        m_fadeRunning = false;
        e.stopTimer = true;
    }
    e.draw = true;
    return e;
}
