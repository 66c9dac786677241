// The engine's one-message pump when nothing is waiting, on the real clock,
// with a few timers set. Goal: under 50 ns per call.
#include <chrono>
#include <cstdio>

#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/window.h"

int main() {
    using namespace plat;
    ManualTimeSource screenClock;
    HeadlessBackend backend({320, 240}, screenClock);
    SteadyTimeSource clock;
    Desktop desktop(backend, clock);
    Window main;
    main.Create(desktop, {0, 0, 320, 240});
    main.SetTimer(1, 1000000);
    main.SetTimer(1001, 1000000);
    desktop.RunPending();

    constexpr int kCalls = 20'000'000;
    int dispatched = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) dispatched += desktop.PumpOne(true) != PumpResult::Idle;
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    std::printf("idle engine pump: %.1f ns per call (goal < 50 ns), %d dispatched, %d system polls\n",
                ns / kCalls, dispatched, backend.Polls());
    return 0;
}
