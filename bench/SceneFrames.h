#pragma once

#include "bench/RunningGame.h"

#include <benchmark/benchmark.h>

namespace Bench {

/// What a frame of the running game costs where it stands, with `change` called before each frame. First the main
/// thread's work short of the GL calls, over the benchmark's iterations, and its draw calls. Then the whole frame at
/// 540 x 960 under GL, against the bare GL calls for the yardstick scene of sprites in the same context; the two take
/// turns, so that whatever else the machine does weighs on both alike.
void MeasureFrames(benchmark::State& state, RunningGame& game, const std::function<void(int frame)>& change);

} // namespace Bench
