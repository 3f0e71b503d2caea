#pragma once

#include "fx/Core.Effects/Follower.h"

namespace Game {

/// Keeps the visible part of a flying object on its target.
class FlyTransformFollower final : public Effects::TransformFollower {
    ENGINE_TYPE(FlyTransformFollower, Effects::TransformFollower)

private:
    void OnSetTarget() override;
    void SetPosition(Vec3 position) override { Super::SetPosition(position + _offset); }

    Vec3 _offset;
};

} // namespace Game
