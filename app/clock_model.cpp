#include "app/clock_model.h"

#include <algorithm>
#include <cstdio>

std::string FormatClockTime(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

const char* ColourName(int colour) {
    static const char* const kNames[2] = {"Black", "White"};
    return kNames[colour == 1 ? 1 : 0];
}

ClockModel::ClockModel(SecondsClock& time, Listener* listener) : m_time(time), m_listener(listener) {
    const int64_t now = m_time.NowSeconds();
    m_start = {now, now};
}

int64_t ClockModel::TurnSeconds(int64_t now) const {
    const int64_t start = m_start[m_current];
    return std::max<int64_t>(m_running ? now - start : -start, 0);
}

int64_t ClockModel::Displayed(int64_t seconds, int colour) const {
    if (!m_countDown[Index(colour)]) return seconds;
    const int64_t limit = m_limit[Index(colour)];
    return seconds >= limit ? 0 : limit - seconds;
}

void ClockModel::Draw(int64_t seconds, int colour) {
    if (m_listener) m_listener->DrawTime(seconds, colour);
}

int64_t ClockModel::StoredTime(int colour) const {
    return Displayed(m_used[Index(colour)], colour);
}

int64_t ClockModel::LiveTime() const {
    return Displayed(m_used[m_current] + TurnSeconds(m_time.NowSeconds()), m_current);
}

void ClockModel::Show(int colour) {
    Draw(StoredTime(colour), Index(colour));
}

int ClockModel::GetRemaining(int colour) const {
    const int c = Index(colour);
    int64_t live = m_used[c];
    if (c == m_current) live += TurnSeconds(m_time.NowSeconds());
    return int(std::max<int64_t>(m_limit[c] - live, 0));
}

// Both sides' turns restart here: with only White's restarted, a Black side current at the reset
// would count from a stale stamp, or from the paused form read as a stamp.
void ClockModel::Reset() {
    const int64_t now = m_time.NowSeconds();
    m_used = {0, 0};
    m_start = {now, now};
    m_running = true;
    m_fresh = true;
    m_flagFallen = false;
    Show(1);
    Show(0);
}

// The colour charged is the one whose time was running, which is the one whose turn ends in
// every ordinary alternation; charging "the other colour" would double-charge a side when the
// turn passes to the colour already current (taking back after the game ended, say).
void ClockModel::SwitchTo(int colour) {
    const int64_t now = m_time.NowSeconds();
    if (!m_fresh) {
        m_used[m_current] += TurnSeconds(now);
        Show(m_current);
    }
    m_fresh = false;
    m_current = Index(colour);
    m_start[m_current] = now;
    m_running = true;
}

void ClockModel::Pause() {
    if (!m_running) return;
    m_start[m_current] -= m_time.NowSeconds();
    m_running = false;
}

void ClockModel::Resume() {
    if (m_running) return;
    m_start[m_current] += m_time.NowSeconds();
    m_running = true;
}

void ClockModel::TogglePause() {
    if (m_running)
        Pause();
    else
        Resume();
}

// A stopped clock keeps its turn in the paused form, as a pause does, so that a later resume or
// switch reads the seconds the turn had run and not a time stamp.
void ClockModel::Stop() {
    Pause();
}

void ClockModel::Tick() {
    if (!m_running) return;
    const int64_t now = m_time.NowSeconds();
    const int64_t live = m_used[m_current] + TurnSeconds(now);
    const int64_t shown = Displayed(live, m_current);
    Draw(shown, m_current);
    if (m_countDown[m_current] && shown == 0 && !m_flagFallen) {
        m_flagFallen = true;
        // The whole turn is now in used; the turn itself starts over so nothing is charged twice.
        m_used[m_current] = live;
        m_start[m_current] = now;
        Stop();
        if (m_listener) m_listener->FlagFell();
    }
}

void ClockModel::SetLimit(int seconds, int colour) {
    m_countDown[Index(colour)] = true;
    m_limit[Index(colour)] = seconds;
    m_used[Index(colour)] = 0;
}
