#include "platform/wnd/time_source.h"

#include <ctime>

namespace plat {

std::uint64_t SteadyTimeSource::NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
}

}  // namespace plat
