#pragma once

#include "engine/animation/Skeleton.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Whenever it is enabled, starts a skeleton (by default the one beside it) with a random clip, start and speed, so
/// that copies do not move in step. Without "animations" the clip is the skeleton's starting one.
class SkeletalAnimationRandomizer final : public Component {
    ENGINE_TYPE(SkeletalAnimationRandomizer, Component)

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;

private:
    std::vector<std::string> _animations;
    int _track = 0;
    bool _loop = true;
    /// Ranges; the start is a fraction of the clip.
    Vec2 _startTime{0, 1};
    Vec2 _timeScale{1};
    Ref<Skeleton> _skeleton;
};

} // namespace Core::UI
