// What the search's message pump costs in the program: the middlegame set searched to a fixed
// depth with no pump (the stand-in of bench/search) and with the desktop's pump as the game wires
// it (the SDL back-end when a display is there, else the headless one), alternating, with the
// clock's one-second timer and a fast view timer set. A last pass times the longest wait between
// two pumps, which is how long input can wait while the engine thinks.
//   search_pump [ROUNDS [PLIES]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/desktop_host.h"
#include "engine/notation.h"
#include "engine/search.h"
#include "middlegame_set.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/headless_backend.h"
#include "platform/wnd/sdl_backend.h"
#include "platform/wnd/time_source.h"
#include "platform/wnd/window.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest time between two calls, for the last pass only: reading the clock on every call
// would itself cost what the other passes measure.
struct GapPump final : EventPump {
    explicit GapPump(EventPump& pump) : inner(pump) {}
    PumpResult PumpOne() override {
        const auto now = SteadyClock::now();
        if (calls++ > 0) longest = std::max(longest, now - last);
        last = now;
        return inner.PumpOne();
    }
    void PostClose() override { inner.PostClose(); }
    EventPump& inner;
    SteadyClock::time_point last;
    SteadyClock::duration longest{};
    int64_t calls = 0;
};

// Seconds for the whole set; the nodes are summed into nodes.
double SearchSet(EventPump* pump, int plies, int64_t& nodes) {
    double seconds = 0;
    nodes = 0;
    for (const char* fen : kMiddlegameSet) {
        Board board;
        SetFen(board, fen);
        EngineHost host;
        host.pump = pump;
        SearchEngine engine(host);
        GameHistory history;
        SearchResult result;
        const auto start = SteadyClock::now();
        engine.Think(board, history, SearchLimit(LIMIT_PLIES, plies, 0), false, result);
        seconds += std::chrono::duration<double>(SteadyClock::now() - start).count();
        nodes += engine.Nodes();
    }
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int plies = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::string error;
    std::unique_ptr<plat::Backend> backend = plat::SdlBackend::Open("search_pump", &error);
    plat::ManualTimeSource unused;
    const char* kind = "sdl";
    if (!backend) {
        backend = std::make_unique<plat::HeadlessBackend>(plat::Size{640, 480}, unused);
        kind = "headless";
    }
    plat::SteadyTimeSource clock;
    plat::Desktop desktop(*backend, clock);
    plat::Window main;
    main.Create(desktop, {0, 0, 640, 480});
    int ticks = 0;
    main.SetTimer(1, 1000, [&](int) { ++ticks; });   // the game clock's second
    main.SetTimer(1001, 40, [&](int) { ++ticks; });  // a view's fade steps
    desktop.RunPending();
    DesktopPump pump(desktop);

    std::vector<double> bare, pumped;
    int64_t nodes = 0;
    for (int r = 0; r < rounds; ++r) {
        bare.push_back(SearchSet(nullptr, plies, nodes));
        pumped.push_back(SearchSet(&pump, plies, nodes));
    }
    // The idle pump alone, in a tight loop: steadier than the difference of two searches.
    constexpr int kIdlePumps = 10000000;
    const auto idleStart = SteadyClock::now();
    for (int i = 0; i < kIdlePumps; ++i) pump.PumpOne();
    const double idleNs =
        std::chrono::duration<double, std::nano>(SteadyClock::now() - idleStart).count() / kIdlePumps;
    // Input waits from one poll of the system to the next: a poll hook times that gap.
    SteadyClock::time_point lastPoll = SteadyClock::now();
    SteadyClock::duration longestPollGap{};
    desktop.AddPollHook([&] {
        const auto now = SteadyClock::now();
        longestPollGap = std::max(longestPollGap, now - lastPoll);
        lastPoll = now;
    });
    GapPump gaps(pump);
    int64_t gapNodes = 0;
    lastPoll = SteadyClock::now();
    SearchSet(&gaps, plies, gapNodes);
    const double b = Median(bare), p = Median(pumped);
    std::printf("back-end: %s, depth %d, %lld nodes per pass, %d rounds\n", kind, plies,
                static_cast<long long>(nodes), rounds);
    std::printf("no pump:   min %.3f s, median %.3f s, %.0f nodes/s\n",
                *std::min_element(bare.begin(), bare.end()), b, nodes / b);
    std::printf("real pump: min %.3f s, median %.3f s, %.0f nodes/s\n",
                *std::min_element(pumped.begin(), pumped.end()), p, nodes / p);
    std::printf("pump cost: %.1f %% of search time (medians); %lld pumps per pass, %.1f ns each\n",
                100.0 * (p - b) / b, static_cast<long long>(gaps.calls), 1e9 * (p - b) / gaps.calls);
    std::printf("longest wait between two pumps: %.2f ms; timer ticks seen: %d\n",
                std::chrono::duration<double, std::milli>(gaps.longest).count(), ticks);
    std::printf("idle pump in a tight loop: %.1f ns each, %.1f %% of a node's time\n", idleNs,
                100.0 * idleNs * nodes / (1e9 * b));
    std::printf("longest wait between two polls of the system (input's wait): %.2f ms\n",
                std::chrono::duration<double, std::milli>(longestPollGap).count());
    return 0;
}
