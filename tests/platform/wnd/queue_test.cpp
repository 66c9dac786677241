// Message order and priorities, timers on the manual clock, the engine pump.
#include "wnd_fixture.h"

#include <poll.h>
#include <unistd.h>

#include <thread>

namespace plat::test {
namespace {

using Queue = WndTest;

TEST_F(Queue, PostedComeInOrderBeforeInputThenPaintThenTimers) {
    LogWindow& w = Top("w");
    w.SetTimer(7, 10);
    Settle();
    // Makes the timer due before anything else is queued, yet it must come last: the order goes by
    // kind, not by age.
    clock.Advance(10);
    w.Invalidate();
    desktop.InjectInput(InputEvent::Mouse(EventType::MouseMove, {5, 5}));
    w.PostCommand(1);
    w.PostMessage({42, 0, 0});
    w.PostCommand(2);
    w.SendCommand(3);  // sent: runs at once
    EXPECT_EQ(log, (Log{"w:command 3"}));
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"w:command 3", "w:command 1", "w:message 42", "w:command 2", "w:move 5,5", "w:paint",
                        "w:timer 7"}));
}

TEST_F(Queue, PaintIsMergedIntoOnePass) {
    LogWindow& w = Top("w");
    Settle();
    // Five separate strips with gaps, x 0 to 4, 10 to 14 and on to 40 to 44, still lead to a
    // single OnPaint.
    for (int i = 0; i < 5; ++i) w.Invalidate(Rect::FromSize(i * 10, 0, 5, 5));
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"w:paint"}));
    EXPECT_TRUE(w.InvalidRect().IsEmpty());
}

TEST_F(Queue, TimersPerWindowAndIdAreMergedWhenLate) {
    LogWindow& a = Top("a");
    LogWindow& b = Top("b");
    Settle();
    // The ids and periods the program uses, on two windows at once.
    a.SetTimer(1, 1000);
    a.SetTimer(1000, 50);
    b.SetTimer(1000, 70);
    b.SetTimer(1001, 10);
    a.SetTimer(2, 1000, [&](int id) { log.push_back("a:callback " + std::to_string(id)); });
    clock.Advance(1000);  // every timer is late; each fires once
    desktop.RunPending();
    std::sort(log.begin(), log.end());
    // 100 periods of b's timer 1001 have passed, but it appears once. Id 1000 appears for both
    // windows, since a timer belongs to a window and an id together.
    EXPECT_EQ(log, (Log{"a:callback 2", "a:timer 1", "a:timer 1000", "b:timer 1000", "b:timer 1001"}));
    log.clear();
    // Only the 10 ms timer can be due again; the next shortest period is 50 ms.
    clock.Advance(10);
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"b:timer 1001"}));
}

TEST_F(Queue, SettingATimerAgainRestartsIt) {
    LogWindow& w = Top("w");
    Settle();
    w.SetTimer(1000, 100);
    clock.Advance(90);
    desktop.RunPending();
    // Restarted at 90 ms, so the timer is now due at 190: silent at 110, fired at 190.
    w.SetTimer(1000, 100);
    clock.Advance(20);  // the first period would have ended here
    desktop.RunPending();
    EXPECT_TRUE(log.empty());
    clock.Advance(80);
    desktop.RunPending();
    EXPECT_EQ(log, (Log{"w:timer 1000"}));
    log.clear();
    w.KillTimer(1000);
    w.KillTimer(5);  // never set: harmless
    clock.Advance(500);
    desktop.RunPending();
    EXPECT_TRUE(log.empty());
}

TEST_F(Queue, TimerDiesWithItsWindowAndPostsToItAreDropped) {
    LogWindow& w = Top("w");
    Settle();
    w.SetTimer(1, 10);
    w.PostCommand(5);
    // Both the timer and the command are outstanding here; destroying the window must cancel the
    // two.
    w.Destroy();
    clock.Advance(50);
    desktop.RunPending();
    EXPECT_TRUE(log.empty());
}

TEST_F(Queue, EnginePumpTakesOneMessageAndHandsBackTheMainWindowsClose) {
    LogWindow& main = Top("main");
    desktop.SetMainWindow(&main);
    Settle();
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Idle);
    main.PostCommand(1);
    main.PostCommand(2);
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Dispatched);
    EXPECT_EQ(log, (Log{"main:command 1"}));
    desktop.InjectInput(InputEvent::Notice(EventType::CloseRequest));  // the desktop window's close box
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Dispatched);
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Dispatched);  // command 2
    // The close comes back as a result instead of a call: OnClose does not run, as "main:close" is
    // not in the log.
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::CloseRequested);
    EXPECT_EQ(log, (Log{"main:command 1", "main:command 2"}));
    // The main loop handles the same request.
    main.PostClose();
    desktop.RunPending();
    EXPECT_EQ(log.back(), "main:close");
}

TEST_F(Queue, PollsTheSystemAtMostOncePerMillisecond) {
    Top("w");
    Settle();
    int hooks = 0;
    desktop.AddPollHook([&] { ++hooks; });
    const int before = backend.Polls();
    for (int step = 1; step <= 3; ++step) {
        clock.Advance(1);
        for (int i = 0; i < 1000; ++i) desktop.PumpOne(true);
        // A thousand pumps in one millisecond add one poll and one hook call, so after step 2 both
        // counts stand at 2.
        EXPECT_EQ(backend.Polls() - before, step);
        EXPECT_EQ(hooks, step);
    }
}

// A clock whose cheap read lags its exact one, counting the exact reads.
class LaggingClock final : public TimeSource {
public:
    // Counts each exact read so that a test can prove a pump made none; the coarse read below
    // leaves the count alone.
    std::uint64_t NowMs() override {
        ++exactReads;
        return exact;
    }
    std::uint64_t CoarseNowMs() override { return coarse; }
    std::uint64_t exact = 1000, coarse = 1000;
    int exactReads = 0;
};

TEST(EnginePump, ReadsOnlyTheCoarseClockWhileIdleAndSeesTimersByIt) {
    LaggingClock clock;
    ManualTimeSource waits;  // the back-end moves it only while it waits, which no pump here does
    HeadlessBackend backend({320, 240}, waits);
    Desktop desktop(backend, clock);
    Log log;
    LogWindow w(log, "w");
    w.Create(desktop, {0, 0, 320, 240});
    // Set at 1000, so due at 1010. The first RunPending gets the initial paint out of the way, and
    // the log is cleared after it.
    w.SetTimer(7, 10);
    desktop.RunPending();
    log.clear();
    const int polls = backend.Polls();

    clock.exact = 1010;  // due by the exact clock only
    clock.exactReads = 0;
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(desktop.PumpOne(true), PumpResult::Idle);
    EXPECT_EQ(clock.exactReads, 0);
    EXPECT_EQ(backend.Polls(), polls);  // the coarse clock has not moved

    clock.coarse = 1010;
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Dispatched);
    EXPECT_EQ(log, (Log{"w:timer 7"}));
    EXPECT_EQ(backend.Polls(), polls + 1);
    // The main loop's pump goes by the exact clock.
    clock.exact = 1020;
    // The coarse clock still reads 1010, so the timer's next turn at 1020 is not seen here; the
    // plain PumpOne reads the exact clock and fires it.
    EXPECT_EQ(desktop.PumpOne(true), PumpResult::Idle);
    EXPECT_EQ(desktop.PumpOne(), PumpResult::Dispatched);
    EXPECT_EQ(log.size(), 2u);
}

TEST(SteadyTimeSource, TheCoarseReadIsNeverAheadAndOnlyAFewMillisecondsBehind) {
    SteadyTimeSource clock;
    for (int i = 0; i < 1000; ++i) {
        // The coarse read must come first: time may pass between the two, and in the other order
        // coarse could rightly be ahead.
        const std::uint64_t coarse = clock.CoarseNowMs();
        const std::uint64_t exact = clock.NowMs();
        // Checked before the subtraction, which is unsigned and would wrap to a huge number if
        // coarse were ahead.
        ASSERT_LE(coarse, exact);
        ASSERT_LE(exact - coarse, 20u);
    }
}

TEST_F(Queue, QuitEndsTheLoopWithItsCode) {
    LogWindow& main = Top("main");
    desktop.SetMainWindow(&main);
    backend.Script([&] { main.PostCommand(9); });
    backend.Script([&] { main.Destroy(); });  // the main window going away ends the program
    EXPECT_EQ(desktop.Run(), 0);
    EXPECT_FALSE(desktop.Stalled());
    // The quit state lasts after Run has returned, so a later pump reports it again.
    EXPECT_EQ(desktop.PumpOne(), PumpResult::Quit);
}

TEST_F(Queue, AWaitThatCanNeverEndStopsTheLoop) {
    Top("w");
    // With no timer, no script and no input to come, only this limit can end the wait; Run then
    // gives -1 and Stalled tells it from a normal quit.
    backend.SetIdleTimeLimit(1000);
    EXPECT_EQ(desktop.Run(), -1);
    EXPECT_TRUE(desktop.Stalled());
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

using Services = WndTest;

TEST_F(Services, ReadyDescriptorsAreServicedInsideModalLoops) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Dialog dialog;
    std::string received;
    const int hook = desktop.WatchFd(fds[0], POLLIN, [&](short revents) {
        char buf[16];
        // Bytes are gathered in received, as a pipe may hand over a message in pieces; EndDialog
        // waits for the whole word.
        if (revents & POLLIN) received.append(buf, std::size_t(read(fds[0], buf, sizeof buf)));
        if (received == "ping") dialog.EndDialog(9);
    });
    backend.Script([&] { ASSERT_EQ(write(fds[1], "ping", 4), 4); });
    EXPECT_EQ(dialog.DoModal(desktop, {0, 0, 50, 50}), 9);
    // Removed before the descriptors are closed, so the loop never polls a closed one.
    desktop.RemovePollHook(hook);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(Services, CallsFromOtherThreadsRunOnTheUiThreadInOrder) {
    LogWindow& w = Top("w");
    Settle();
    const auto ui = std::this_thread::get_id();
    std::vector<int> order;
    bool onUi = true;
    w.PostCommand(1);
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            desktop.PostFromThread([&, i] {
                order.push_back(i);
                onUi = onUi && std::this_thread::get_id() == ui;
            });
    });
    // After the join all three calls are queued. They run inside RunPending on this thread, so
    // order and onUi need no lock.
    worker.join();
    desktop.RunPending();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onUi);
    EXPECT_EQ(log, (Log{"w:command 1"}));
}

TEST(DesktopSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        Size size;
    } cases[] = {{"800x600", true, {800, 600}},
                 {"1024X768", true, {1024, 768}},
                 {"800", false, {}},
                 {"0x600", false, {}},
                 {"800x600x", false, {}},
                 {"-1x5", false, {}},
                 {"99999x5", false, {}},
                 {"", false, {}}};
    for (const Case& c : cases) {
        Size s;
        EXPECT_EQ(ParseDesktopSize(c.text, s), c.ok) << c.text;
        // The size is compared only on success; what a failed parse leaves in s is not tested.
        if (c.ok) {
            EXPECT_EQ(s, c.size) << c.text;
        }
    }
    Size s;
    EXPECT_FALSE(ParseDesktopSize(nullptr, s));
}

}  // namespace
}  // namespace plat::test
