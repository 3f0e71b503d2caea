#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace Bench {

/// The main thread's work for each of a run of frames. Its own processor time is the figure: on a busy machine the
/// time on the wall also holds whatever the other programs did meanwhile, so that is given beside it.
class FrameTimes {
public:
    template <class Work>
    auto Measure(Work&& work) {
        const Instant start = Now();
        auto result = work();
        const Instant end = Now();
        _processor.push_back(end.Processor - start.Processor);
        _wall.push_back(end.Wall - start.Wall);
        return result;
    }

    /// As p99_us and mean_us, and as p99_wall_us.
    void Report(benchmark::State& state) const;

private:
    struct Instant {
        double Processor;
        double Wall;
    };

    static Instant Now();

    std::vector<double> _processor;
    std::vector<double> _wall;
};

/// The one at `fraction` of the way from the lowest to the highest.
double Percentile(std::vector<double> values, double fraction);

} // namespace Bench
