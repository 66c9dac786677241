#pragma once
// A document with fake windows around it: a command queue standing in for the message queue
// (the engine's pump takes from it, so handlers run nested inside searches as in the program),
// a clock over the real time accounting with seconds that move only when told, and recorders
// for what the document shows. After every dispatched command the board must equal a replay of
// the log and the history must match it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/chess.h"
#include "app/clock_model.h"
#include "app/options.h"
#include "engine/game_history.h"
#include "engine/notation.h"

namespace controller_test {

struct ManualSeconds : SecondsClock {
    int64_t now = 1000;
    int64_t NowSeconds() override { return now; }
};

class FakeClock final : public ChessClock, private ClockModel::Listener {
public:
    explicit FakeClock(ManualSeconds& seconds) : m_model(seconds, this) {}
    std::function<void()> onFlag;  // what the clock's window sends: ID_LOSS_ON_TIME
    bool ticking = true;
    std::map<int, std::function<void()>> timers;

    void SetLimit(int seconds, int colour) override { m_model.SetLimit(seconds, colour); }
    void DisableLimit() override { m_model.DisableLimit(); }
    int GetLimit(int colour) const override { return m_model.GetLimit(colour); }
    int GetUsed(int colour) const override { return m_model.GetUsed(colour); }
    bool HasExpired() const override { return m_model.HasExpired(); }
    void SwitchTo(int colour) override { m_model.SwitchTo(colour); }
    void Tick() override { m_model.Tick(); }
    bool StartTimer(int id, unsigned, std::function<void()> onTick) override {
        timers[id] = std::move(onTick);
        return true;
    }
    void StopTimer(int id) override { timers.erase(id); }
    void Reset() override { m_model.Reset(); }
    void Stop() override { m_model.Stop(); }
    bool IsRunning() const override { return m_model.IsRunning(); }
    int GetRunningColour() const override { return m_model.GetRunningColour(); }
    void StartTicking() override { ticking = true; }
    void StopTicking() override { ticking = false; }
    // One second of the clock's own timer (when it runs) and of every search timer.
    void FireTimers() {
        if (ticking) Tick();
        auto copy = timers;
        for (auto& [id, tick] : copy) tick();
    }

private:
    void DrawTime(int64_t, int) override {}
    void FlagFell() override {
        if (onFlag) onFlag();
    }
    ClockModel m_model;
};

// Commands as they were posted, with the window they were posted to. Id 0 stands for the
// clock window's timers coming due (one second of each).
struct Posted {
    int id;
    bool toFrame;
};

class Harness;

class FakeView final : public ChessView {
public:
    explicit FakeView(std::deque<Posted>& queue) : m_queue(queue) {}
    void UpdateAllViews() override { ++updates; }
    void ShowMove(const Move& move) override { shown.push_back(move); }
    void ClearHighlights() override { ++clears; }
    void ShowHint() override { ++hints; }
    void PostCommand(int id) override { m_queue.push_back({id, false}); }
    int updates = 0, clears = 0, hints = 0;
    std::vector<Move> shown;

private:
    std::deque<Posted>& m_queue;
};

class FakeFrame final : public ChessFrame, public Announcer {
public:
    explicit FakeFrame(std::deque<Posted>& queue) : m_queue(queue) {}
    void SetBlink(bool on) override { blink = on; }
    void SetPlayerIndicator(int side, int kind) override { indicator = {side, kind}; }
    void SetInfoText(const std::string& text) override { info = text; }
    void ShowButton(int id, bool visible) override { buttons[id] = visible; }
    int RunPromotionDialog(bool white) override {
        promotionAsked.push_back(white);
        return promotionRadio;
    }
    void WaitSeconds(int seconds) override { waited += seconds; }
    void PostCommand(int id) override { m_queue.push_back({id, true}); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

    bool blink = false;
    std::pair<int, int> indicator{-1, -1};
    std::string info;
    std::map<int, bool> buttons;
    int promotionRadio = 0;
    std::vector<bool> promotionAsked;
    int waited = 0;
    std::vector<std::string> messages;

private:
    std::deque<Posted>& m_queue;
};

class Harness : public ::testing::Test, public EventPump, public SoundSink {
public:
    Harness();
    ~Harness() override;

    // ---- the pump the engine calls --------------------------------------------------------
    PumpResult PumpOne() override;
    void PostClose() override { ++closesPosted; }
    void Post(int code) override { sounds.push_back(code); }

    // Dispatches queued commands until none is left (or the bound is reached); the main
    // window's part is played by ResumeTurn after a guarded command the document left alone.
    void RunUntilIdle(int bound = 100000);
    void Dispatch(const Posted& posted);
    // The board view's drop: stores the move and posts ID_HUMAN_MOVE.
    void Drop(const char* coordinates);
    void DropAndRun(const char* coordinates) {
        Drop(coordinates);
        RunUntilIdle();
    }
    // Sets up a position and starts a game from it.
    void StartFrom(const char* fen, int mode);
    void SetLimit(int type, int value1, int value2);
    void SetFlags(bool thinkWhenIdle, bool useBook, bool showCompMove = false);
    // The board, the log and the history agree.
    void ExpectConsistent() const;
    std::vector<std::string> LoggedSan() const;

    ManualSeconds seconds;
    FakeClock clock{seconds};
    std::deque<Posted> queue;
    FakeView view{queue};
    FakeFrame frame{queue};
    std::unique_ptr<Chess> chess;
    std::string startFen;

    // Runs before every pump of a search, with the number of pumps so far.
    std::function<void(int)> onPump;
    int pumps = 0;
    int maxActiveSeen = 0;
    bool requestClose = false;
    int closesPosted = 0;
    std::vector<int> sounds;
    std::vector<int> unhandled;  // commands nothing in the document handled
    int dispatched = 0;
    // Every dispatched id with the number of searches running below it.
    std::vector<std::pair<int, int>> trace;
    int Count(int id) const;
    int CountNested(int id) const;
};

// A depth-limited search for the side the tests play.
Move BestMove(const Board& board, const GameHistory& history, int plies);

}  // namespace controller_test
