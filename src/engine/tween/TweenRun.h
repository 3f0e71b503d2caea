#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Timeline.h"

namespace Engine {

/// A time line that is being played.
struct TweenRun {
    std::shared_ptr<Engine::Timeline> Timeline = std::make_shared<Engine::Timeline>();
    float Time = 0;
    float LastAppendTime = 0;
    bool Active = true;
    CompletionSource<> Ended;

    void Advance(float seconds);
    void Kill(bool complete);

private:
    void Seek(float moment);
};

/// All running tweens, oldest first.
struct TweenRuns {
    std::vector<std::shared_ptr<TweenRun>> Runs;

    TweenRuns();

    std::shared_ptr<TweenRun> Start();
    void Advance(float seconds);
};

} // namespace Engine
