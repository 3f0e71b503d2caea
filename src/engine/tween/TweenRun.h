#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Timeline.h"

namespace Engine {

/// A time line that is being played.
struct TweenRun {
    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
    float time = 0;
    float lastAppendTime = 0;
    bool active = true;
    CompletionSource<> ended;

    void Advance(float seconds);
    void Kill(bool complete);

private:
    void Seek(float moment);
};

/// All running tweens, oldest first.
struct TweenRuns {
    std::vector<std::shared_ptr<TweenRun>> runs;

    TweenRuns();

    std::shared_ptr<TweenRun> Start();
    void Advance(float seconds);
};

} // namespace Engine
