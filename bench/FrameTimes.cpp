/*
 * Reads the thread's processor clock and the monotonic clock, and reports the gathered seconds as
 * microseconds.
 */
#include "bench/FrameTimes.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace Bench {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

FrameTimes::Instant FrameTimes::Now() {
    return {Seconds(CLOCK_THREAD_CPUTIME_ID), Seconds(CLOCK_MONOTONIC)};
}

void FrameTimes::Report(benchmark::State& state) const {
    state.counters["p99_us"] = Percentile(_processor, 0.99) * 1e6;
    state.counters["mean_us"] = std::accumulate(_processor.begin(), _processor.end(), 0.0) / _processor.size() * 1e6;
    state.counters["p99_wall_us"] = Percentile(_wall, 0.99) * 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    // The cap holds the index inside the list when `fraction` is 1. For 50 values, 0.99 gives
    // 49.5, cut to 49, the highest.
    return values[std::min(values.size() - 1, std::size_t(fraction * values.size()))];
}

} // namespace Bench
