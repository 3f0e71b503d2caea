/*
 * Plays time lines frame by frame. TweenRuns advances its runs in the animation phase and then
 * drops the ended ones.
 */
#include "engine/tween/TweenRun.h"

#include "engine/core/PerRun.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

void TweenRun::Advance(float seconds) {
    Time += seconds;
    Seek(Time);
    if (Timeline->Completed || Timeline->HasLostTarget()) {
        Kill(false);
    }
}

void TweenRun::Kill(bool complete) {
    if (complete) {
        // Must precede clearing `Active`, as an inactive time line ignores Seek.
        Seek(Timeline->Length());
    }
    // Sets the result once, even if a callback in Seek has already killed this run.
    if (std::exchange(Active, false)) {
        Ended.TrySetResult();
    }
}

void TweenRun::Seek(float moment) {
    try {
        // `Active` goes by reference, so a Kill from a callback stops the rest of this Seek.
        Timeline->Seek(moment, Active);
    } catch (...) {
        Log::UnlessCancelled();
        // A callback that throws ends its own tween; the others go on.
        Kill(false);
    }
}

TweenRuns::TweenRuns() {
    FrameLoop::On(Phase::Animation).Connect([] { PerRun<TweenRuns>().Advance(Engine::Time::Delta()); });
}

std::shared_ptr<TweenRun> TweenRuns::Start() {
    return Runs.emplace_back(std::make_shared<TweenRun>());
}

void TweenRuns::Advance(float seconds) {
    // A tween that a callback starts takes its first step in the next frame.
    for (const auto& run : std::vector(Runs)) {
        run->Advance(seconds);
    }
    std::erase_if(Runs, [](const auto& run) { return !run->Active; });
}

} // namespace Engine
