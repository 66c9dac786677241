#include "app/clock.h"

#include "app/view_lines.h"
#include "platform/wnd/desktop.h"

Clock* g_pClock = nullptr;

Clock::Clock() = default;

// Nothing may reach a clock that is gone through the global.
Clock::~Clock() {
    if (g_pClock == this) g_pClock = nullptr;
}

int64_t Clock::DesktopSeconds::NowSeconds() {
    plat::Desktop* desktop = m_window.GetDesktop();
    return desktop ? int64_t(desktop->Clock().NowMs() / 1000) : 0;
}

bool Clock::Create(plat::Window& mainWindow, plat::CommandTarget* document, std::string_view rest,
                   plat::Point origin, const CSkinImage* face) {
    const auto line = ParseClockLine(rest);
    if (!line) return false;
    m_face = face;
    m_whiteRect = line->white;
    m_font.Load(line->font);
    m_blackView = mainWindow.MakeChild<CDigitsView>();
    if (!m_blackView->Create(mainWindow, face, line->font, line->black, origin)) return false;
    SetDocument(document);
    return Window::Create(mainWindow, line->white.Offset(origin.x, origin.y), kId, "clock");
}

void Clock::OnInitialUpdate(const std::function<void()>& resetTimeControls) {
    if (resetTimeControls) resetTimeControls();
    SetTimer(kTimerId, kTickMs);
    Reset();
    // Standing still until the first move is no pause of the user's: nothing blinks.
    m_model.Pause();
}

void Clock::Reset() {
    EndHold();
    m_model.Reset();
}

void Clock::SwitchTo(int colour) {
    EndHold();
    m_model.SwitchTo(colour);
}

void Clock::Pause() {
    if (!m_model.IsRunning()) return;
    m_model.Pause();
    m_held = true;
    m_blinkShown = true;
    SetTimer(kBlinkTimerId, kBlinkMs);
}

void Clock::Resume() {
    EndHold();
    m_model.Resume();
}

void Clock::TogglePause() {
    if (m_model.IsRunning())
        Pause();
    else
        Resume();
}

void Clock::Stop() {
    EndHold();
    m_model.Stop();
}

// The held side's time comes back as it stood when the clock was paused.
void Clock::EndHold() {
    if (!m_held) return;
    m_held = false;
    KillTimer(kBlinkTimerId);
    if (!m_blinkShown) DrawTime(m_model.LiveTime(), m_model.GetRunningColour());
    m_blinkShown = true;
}

void Clock::DrawTime(int64_t seconds, int colour) {
    ShowText(FormatClockTime(seconds), colour);
}

void Clock::ShowText(const std::string& text, int colour) {
    if (colour == 1) {
        m_whiteText = text;
        plat::WindowCanvas canvas(*this);
        PaintWhite(canvas.Get());
    } else if (m_blackView) {
        m_blackView->SetText(text);
    }
}

void Clock::PaintWhite(plat::Canvas& canvas) {
    static const plat::Surface kNoFace;
    DrawTextOverFace(canvas, m_face && !m_face->IsEmpty() ? m_face->GetSurface() : kNoFace, m_whiteRect,
                     m_font, m_whiteText);
}

// A repaint shows both stored times; the running side's live time returns with the next tick.
void Clock::OnPaint(plat::Canvas& canvas) {
    m_whiteText = FormatClockTime(m_model.StoredTime(1));
    PaintWhite(canvas);
    m_model.Show(0);
}

void Clock::OnTimer(int id) {
    if (id == kTimerId) Tick();
    if (id == kBlinkTimerId && m_held) {
        m_blinkShown = !m_blinkShown;
        const int colour = m_model.GetRunningColour();
        ShowText(m_blinkShown ? FormatClockTime(m_model.LiveTime()) : std::string(), colour);
    }
}

// Sent, not posted: the document's handler runs inside the tick.
void Clock::FlagFell() {
    SendCommand(ID_LOSS_ON_TIME);
}
