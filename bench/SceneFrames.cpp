/*
 * Measures a running game in two passes: first frames without GL calls, then whole frames in turn
 * with the yardstick scene. The frame number passed to the change callback runs on from one pass
 * into the next.
 */
#include "bench/SceneFrames.h"

#include "bench/FrameTimes.h"
#include "bench/SpriteField.h"

namespace Bench {

void MeasureFrames(benchmark::State& state, RunningGame& game, const std::function<void(int frame)>& change) {
    constexpr int WholeFrames = 200;
    if (state.error_occurred()) {
        return;
    }
    FrameTimes times;
    int frame = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        change(frame++);
        drawCalls = std::max(drawCalls, times.Measure([&] { return game.Frame(); }).DrawCalls);
    }
    times.Report(state);
    state.counters["draw_calls"] = drawCalls;

    // An untimed frame comes first: it opens the GL context that the bare quads draw in, and keeps
    // that cost out of the samples.
    game.DrawnFrame();
    const SpriteField field;
    BareQuads bare(SpriteField::ScreenSize);
    std::vector<double> whole;
    std::vector<double> yardstick;
    for (int turn = 0; turn < WholeFrames; ++turn) {
        change(frame++);
        whole.push_back(SecondsToDraw([&] { game.DrawnFrame(); }));
        yardstick.push_back(SecondsToDraw([&] { field.DrawBare(bare, turn); }));
    }
    state.counters["frame_ms"] = Percentile(whole, 0.5) * 1000;
    state.counters["bare_ms"] = Percentile(yardstick, 0.5) * 1000;
    state.counters["frame_vs_bare"] = Percentile(whole, 0.5) / Percentile(yardstick, 0.5);
}

} // namespace Bench
