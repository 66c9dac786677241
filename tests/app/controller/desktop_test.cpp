// The document on the real window layer: the engine pumps the desktop's queue, its timers run on
// the clock's window, and a close request during a search stops it and closes the program.
#include <gtest/gtest.h>

#include "app/frame/clock.h"
#include "app/frame/desktop_host.h"
#include "app/game/chess.h"
#include "app/game/game_globals.h"
#include "app/game/options.h"
#include "engine/game_history.h"
#include "engine/notation.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"

namespace {

class WindowView final : public ChessView {
public:
    explicit WindowView(plat::Window& window) : m_window(window) {}
    void UpdateAllViews() override { m_window.RedrawNow(); }
    void ShowMove(const Move&) override {}
    void ClearHighlights() override {}
    void ShowHint() override {}
    void PostCommand(int id) override { m_window.PostCommand(id); }

private:
    plat::Window& m_window;
};

class WindowFrame final : public ChessFrame, public Announcer {
public:
    explicit WindowFrame(plat::Window& window) : m_window(window) {}
    void SetBlink(bool) override {}
    void SetPlayerIndicator(int, int) override {}
    void SetInfoText(const std::string&) override {}
    void ShowButton(int, bool) override {}
    int RunPromotionDialog(bool) override { return 0; }
    void WaitSeconds(int) override {}
    void PostCommand(int id) override { m_window.PostCommand(id); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;

private:
    plat::Window& m_window;
};

// The desktop's pump, with time moving on by a step at every call (0: time stands still).
class SteppingPump final : public EventPump {
public:
    SteppingPump(plat::Desktop& desktop, plat::ManualTimeSource& time) : m_pump(desktop), m_time(time) {}
    PumpResult PumpOne() override {
        m_time.Advance(step);
        return m_pump.PumpOne();
    }
    void PostClose() override { m_pump.PostClose(); }
    unsigned step = 0;

private:
    DesktopPump m_pump;
    plat::ManualTimeSource& m_time;
};

class DesktopChess : public testing::Test {
protected:
    plat::ManualTimeSource time{5'000'000};
    plat::HeadlessBackend backend{{800, 600}, time};
    plat::Desktop desktop{backend, time};
    SteppingPump pump{desktop, time};
    DesktopSeconds seconds{desktop};
    GameGlobals globals{nullptr};
    std::unique_ptr<Chess> chess;
    plat::Window* main = nullptr;
    plat::Window* view = nullptr;
    Clock* clock = nullptr;
    CSkinImage face;
    std::unique_ptr<ClockWindowAdapter> clockAdapter;
    std::unique_ptr<WindowView> windowView;
    std::unique_ptr<WindowFrame> frame;

    void SetUp() override {
        ChessEnvironment environment;
        environment.pump = &pump;
        environment.seconds = &seconds;
        chess = std::make_unique<Chess>(environment);
        OptionFlags flags = g_pOptions->GetPreferences();
        flags.useBook = 0;
        flags.thinkWhenIdle = 0;
        flags.randomizeMoves = 0;
        g_pOptions->SetPreferences(flags);

        ASSERT_TRUE(face.CreateSolid(800, 600, 0x00402010));
        main = desktop.Own(std::make_unique<plat::Window>());
        ASSERT_TRUE(main->Create(desktop, {0, 0, 800, 600}));
        desktop.SetMainWindow(main);
        view = main->MakeChild<plat::Window>();
        ASSERT_TRUE(view->Create(*main, {100, 100, 500, 500}));
        view->SetDocument(chess.get());
        main->SetActiveView(view);
        clock = main->MakeChild<Clock>();
        ASSERT_TRUE(clock->Create(*main, chess.get(), "70 12 150 28 675 12 755 28 digits", {0, 0}, &face));
        clockAdapter = std::make_unique<ClockWindowAdapter>(*clock);
        windowView = std::make_unique<WindowView>(*view);
        frame = std::make_unique<WindowFrame>(*main);
        chess->SetClock(clockAdapter.get());
        chess->SetView(windowView.get());
        chess->SetFrame(frame.get());
        chess->SetAnnouncer(frame.get());
        clock->OnInitialUpdate([this] { chess->ResetTimeControls(); });
        clock->SwitchTo(WHITE);
        desktop.RunPending();
    }
    void TearDown() override {
        // The document goes after its windows, as the framework deletes it after the frame.
        if (main && main->IsLive()) main->Destroy();
        desktop.RunPending();
        chess->SetClock(nullptr);
        chess->SetView(nullptr);
        chess->SetFrame(nullptr);
        chess->SetAnnouncer(nullptr);
        chess.reset();
    }
    void Drop(const char* text) {
        const Move move = ParseCoordinateMove(text, chess->GetSideToMove());
        chess->SetMove(UndoMove(chess->GetBoard(), move.From(), move.To(), kNoPromotion));
        view->PostCommand(ID_HUMAN_MOVE);
    }
};

TEST_F(DesktopChess, TurnRunsThroughTheDesktopsQueue) {
    g_pOptions->SetSearchLimit(SearchLimit(LIMIT_PLIES, 2, 0), 0);
    Drop("e2e4");
    desktop.RunPending();
    EXPECT_EQ(chess->GetLog().GetCursor(), 2);
    EXPECT_TRUE(chess->IsHumanToMove());
    EXPECT_EQ(clock->GetRunningColour(), WHITE);
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

TEST_F(DesktopChess, CloseRequestDuringASearchStopsItAndClosesTheProgram) {
    g_pOptions->SetSearchLimit(SearchLimit(LIMIT_PLIES, 6, 0), 0);
    // Comes due as soon as the search pumps: the user closes the window.
    main->SetTimer(77, 1, [this](int id) {
        main->KillTimer(id);
        main->PostClose();
    });
    time.Advance(2);
    Drop("e2e4");
    desktop.Run();
    // The main window was closed (and freed with its children) once the search had unwound.
    EXPECT_TRUE(desktop.QuitRequested());
    EXPECT_EQ(desktop.MainWindow(), nullptr);
    main = nullptr;
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
    // The engine's move found so far may have been made; the game is whole either way.
    EXPECT_GE(chess->GetLog().GetCursor(), 1);
    EXPECT_EQ(g_pGameHistory->GetCount(), chess->GetLog().GetCursor());
}

TEST_F(DesktopChess, EnginesFlagFallsOnTheSearchsOwnTimer) {
    g_pOptions->SetSearchLimit(SearchLimit(LIMIT_GAME, 0, 1), 0);
    chess->ResetTimeControls();
    clock->SetLimit(2, BLACK);
    // Time runs while the engine thinks: 20 ms for every move it searches.
    pump.step = 20;
    Drop("e2e4");
    desktop.RunPending();
    EXPECT_EQ(frame->messages, std::vector<std::string>{"Black loses on time!"});
    EXPECT_EQ(chess->GetLog().GetCursor(), 1);
    EXPECT_TRUE(chess->IsGameOver());
    EXPECT_TRUE(clock->HasExpired());
    EXPECT_EQ(SearchEngine::ActiveSearches(), 0);
}

}  // namespace
