#pragma once
// The two-sided game clock of the main window: White's time in its own small window, Black's in
// a digits view, both over the main window's face; a count-down that runs out tells the
// document that the running side has lost on time.
#include <functional>
#include <string>
#include <string_view>

#include "app/chess_command_ids.h"
#include "app/clock_model.h"
#include "engine/host.h"
#include "platform/wnd/window.h"
#include "skinui/digit_font.h"
#include "skinui/digits_view.h"
#include "skinui/skin_image.h"

class Clock : public plat::Window, public GameClock, private ClockModel::Listener {
public:
    static constexpr int kId = 101;
    static constexpr int kTimerId = 1;
    static constexpr unsigned kTickMs = 1000;
    // While the pause command holds the clock, the paused side's time blinks. The search's
    // timers on this window take the ids 2 to 4.
    static constexpr int kBlinkTimerId = 5;
    static constexpr unsigned kBlinkMs = 500;

    Clock();
    ~Clock() override;

    // The script line's rest: White's rectangle, Black's rectangle (both in face coordinates)
    // and the font's table name. Black's view becomes a child of mainWindow, as does this
    // window ("clock"); origin is the face's top-left there. Commands go on to document.
    bool Create(plat::Window& mainWindow, plat::CommandTarget* document, std::string_view rest,
                plat::Point origin, const CSkinImage* face);
    // Once the main window is built: the document resets both time controls, then the clock
    // starts ticking, reset and paused.
    void OnInitialUpdate(const std::function<void()>& resetTimeControls = {});

    void Reset();
    void SwitchTo(int colour);
    // The pause command's: a running clock stops and says so by blinking until it runs again.
    void Pause();
    void Resume();
    void TogglePause();
    void Stop();
    bool IsHeld() const { return m_held; }
    void Tick() override { m_model.Tick(); }
    void SetLimit(int seconds, int colour) { m_model.SetLimit(seconds, colour); }
    void DisableLimit() { m_model.DisableLimit(); }
    void CountUp(int colour) {
        m_model.CountUp(colour);
        m_model.Show(colour);
    }
    int GetLimit(int colour) const { return m_model.GetLimit(colour); }
    int GetUsed(int colour) const override { return m_model.GetUsed(colour); }
    int GetRemaining(int colour) const { return m_model.GetRemaining(colour); }
    bool IsRunning() const { return m_model.IsRunning(); }
    bool HasExpired() const { return m_model.HasExpired(); }
    int GetRunningColour() const { return m_model.GetRunningColour(); }
    void Show(int colour) { m_model.Show(colour); }
    void DrawTime(int64_t seconds, int colour) override;

    CDigitsView* BlackView() const { return m_blackView; }
    const std::string& WhiteText() const { return m_whiteText; }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;
    void OnTimer(int id) override;

private:
    // Whole seconds of the desktop's clock, the one time source of timers and tests.
    class DesktopSeconds : public SecondsClock {
    public:
        explicit DesktopSeconds(const plat::Window& window) : m_window(window) {}
        int64_t NowSeconds() override;

    private:
        const plat::Window& m_window;
    };

    void FlagFell() override;
    void PaintWhite(plat::Canvas& canvas);
    void EndHold();
    void ShowText(const std::string& text, int colour);

    DesktopSeconds m_seconds{*this};
    ClockModel m_model{m_seconds, this};
    CDigitFont m_font;
    CDigitsView* m_blackView = nullptr;
    const CSkinImage* m_face = nullptr;
    plat::Rect m_whiteRect;
    std::string m_whiteText = FormatClockTime(0);
    bool m_held = false;       // paused by the pause command
    bool m_blinkShown = true;  // the held side's time is on show in this half of the blink
};

// The clock of the main window, set when the main window builds its views.
extern Clock* g_pClock;
