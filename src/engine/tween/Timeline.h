#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Engine {

/// What a tween does over time, apart from who runs it: a step function, or parts placed along its length.
struct Timeline {
    struct Part {
        float start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    float delay = 0;
    float duration = 0;
    std::function<float(float)> ease; ///< Linear when empty.
    std::function<void(float)> step;  ///< Takes the eased progress.
    std::function<void()> onComplete;
    std::vector<Part> parts;
    Ref<Object> target;
    bool started = false;
    bool showsEnd = false;
    bool completed = false;

    float Length() const { return delay + duration; }
    bool HasLostTarget() const { return target.Identity() && !target; }

    /// Shows the moment `time` seconds after the start. Nothing more is called once a callback has cleared `active`.
    void Seek(float time, const bool& active);
};

} // namespace Engine
