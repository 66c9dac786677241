/*
 * Reads a system clock and folds its seconds and nanoseconds into whole milliseconds, rounding
 * down: 2 s and 3,999,999 ns give 2003.
 */
#include "platform/wnd/time_source.h"

#include <ctime>

namespace plat {

namespace {

std::uint64_t ReadMs(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
}

}  // namespace

std::uint64_t SteadyTimeSource::NowMs() {
    return ReadMs(CLOCK_MONOTONIC);
}

std::uint64_t SteadyTimeSource::CoarseNowMs() {
    return ReadMs(CLOCK_MONOTONIC_COARSE);
}

}  // namespace plat
