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
#include "tests/app/support/fake_clock.h"

namespace controller_test {

using apptest::FakeClock;
using apptest::ManualSeconds;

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
