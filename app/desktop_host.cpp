/*
 * Adapts the desktop, the clock window and the sound thread to the service interfaces that the
 * chess document calls. Each adapter holds only a reference, so the object behind it must outlive
 * the adapter. The clock calls forward straight through, except that setting a timer first needs
 * the clock's window to be live.
 */
#include "app/desktop_host.h"

#include "app/clock.h"
#include "platform/audio/sound_thread.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/window.h"

PumpResult DesktopPump::PumpOne() {
    // A close request and a quit give the same result, so the search has one stop condition to
    // test. Any other outcome counts as nothing pumped.
    switch (m_desktop.PumpOne(true)) {
        case plat::PumpResult::Dispatched:
            return PumpResult::Dispatched;
        case plat::PumpResult::CloseRequested:
        case plat::PumpResult::Quit:
            return PumpResult::CloseRequested;
        default:
            return PumpResult::Nothing;
    }
}

void DesktopPump::PostClose() {
    // Does nothing when there is no main window or the program is already quitting.
    if (plat::Window* main = m_desktop.MainWindow(); main && !m_desktop.QuitRequested()) main->PostClose();
}

int64_t DesktopSeconds::NowSeconds() {
    // Whole seconds, with the fraction dropped: 1999 ms gives 1.
    return int64_t(m_desktop.Clock().NowMs() / 1000);
}

void ClockWindowAdapter::SetLimit(int seconds, int colour) {
    m_clock.SetLimit(seconds, colour);
}
void ClockWindowAdapter::DisableLimit() {
    m_clock.DisableLimit();
}
void ClockWindowAdapter::CountUp(int colour) {
    m_clock.CountUp(colour);
}
int ClockWindowAdapter::GetLimit(int colour) const {
    return m_clock.GetLimit(colour);
}
int ClockWindowAdapter::GetUsed(int colour) const {
    return m_clock.GetUsed(colour);
}
bool ClockWindowAdapter::HasExpired() const {
    return m_clock.HasExpired();
}
void ClockWindowAdapter::SwitchTo(int colour) {
    m_clock.SwitchTo(colour);
}
void ClockWindowAdapter::Tick() {
    m_clock.Tick();
}
bool ClockWindowAdapter::StartTimer(int id, unsigned periodMs, std::function<void()> onTick) {
    // False tells the caller that no timer was set and onTick will not run.
    if (!m_clock.IsLive()) return false;
    // The clock passes the timer id to its callback; the wrapper drops it because onTick takes no
    // argument.
    m_clock.SetTimer(id, periodMs, [tick = std::move(onTick)](int) { tick(); });
    return true;
}
void ClockWindowAdapter::StopTimer(int id) {
    m_clock.KillTimer(id);
}
void ClockWindowAdapter::Reset() {
    m_clock.Reset();
}
void ClockWindowAdapter::Stop() {
    m_clock.Stop();
}
bool ClockWindowAdapter::IsRunning() const {
    return m_clock.IsRunning();
}
int ClockWindowAdapter::GetRunningColour() const {
    return m_clock.GetRunningColour();
}
void ClockWindowAdapter::StartTicking() {
    // This timer shares the id space of StartTimer, so a search timer must not use
    // Clock::kTimerId, or StopTicking would kill it.
    if (m_clock.IsLive()) m_clock.SetTimer(Clock::kTimerId, Clock::kTickMs);
}
void ClockWindowAdapter::Pause() {
    m_clock.Pause();
}
void ClockWindowAdapter::Resume() {
    m_clock.Resume();
}
void ClockWindowAdapter::StopTicking() {
    m_clock.KillTimer(Clock::kTimerId);
}

void SoundThreadSink::Post(int code) {
    m_thread.Post(std::uint32_t(code));
}
