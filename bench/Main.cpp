/*
 * Hands the arguments after the start flag to RunStartedProcess when that flag comes first, and
 * otherwise runs the registered benchmarks.
 */
#include "bench/StartUp.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == Bench::StartFlag) {
        return Bench::RunStartedProcess({argv + 2, argv + argc});
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
