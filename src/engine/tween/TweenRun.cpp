#include "engine/tween/TweenRun.h"

#include "engine/core/PerRun.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

void TweenRun::Advance(float seconds) {
    time += seconds;
    Seek(time);
    if (timeline->completed || timeline->HasLostTarget()) {
        Kill(false);
    }
}

void TweenRun::Kill(bool complete) {
    if (complete) {
        Seek(timeline->Length());
    }
    if (std::exchange(active, false)) {
        ended.TrySetResult();
    }
}

void TweenRun::Seek(float moment) {
    try {
        timeline->Seek(moment, active);
    } catch (...) {
        Log::UnlessCancelled();
        Kill(false);
    }
}

TweenRuns::TweenRuns() {
    FrameLoop::On(Phase::Animation).Connect([] { PerRun<TweenRuns>().Advance(Time::Delta()); });
}

std::shared_ptr<TweenRun> TweenRuns::Start() {
    return runs.emplace_back(std::make_shared<TweenRun>());
}

void TweenRuns::Advance(float seconds) {
    // A tween that a callback starts takes its first step in the next frame.
    for (const auto& run : std::vector(runs)) {
        run->Advance(seconds);
    }
    std::erase_if(runs, [](const auto& run) { return !run->active; });
}

} // namespace Engine
