#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace Engine {

/// What a tween does over time, apart from who runs it: a step function, or parts placed along its length.
struct Timeline {
    struct Part {
        float Start = 0;
        std::shared_ptr<Engine::Timeline> Timeline;
    };

    float Delay = 0;
    float Duration = 0;
    std::function<float(float)> Ease; ///< Linear when empty.
    std::function<void(float)> Step;  ///< Takes the eased progress.
    std::function<void()> OnComplete;
    std::vector<Part> Parts;
    Ref<Object> Target;
    bool Started = false;
    bool ShowsEnd = false;
    bool Completed = false;

    float Length() const { return Delay + Duration; }
    bool HasLostTarget() const { return Target.Identity() && !Target; }

    /// Shows the moment `time` seconds after the start. Nothing more is called once a callback has cleared `active`.
    void Seek(float time, const bool& active);
};

} // namespace Engine
