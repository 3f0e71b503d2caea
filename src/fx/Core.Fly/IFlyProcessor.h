#pragma once

#include "fx/Core.Lerp/AnimationTarget.h"

namespace Core::Fly {

using Lerping::AnimationTargetPtr;

/// One leg of a flight.
class IFlyProcessor {
public:
    virtual ~IFlyProcessor() = default;

    virtual bool Active() const = 0;
    /// Gives the point where the leg ended, and the next one starts. `index` counts a burst's projectiles from 0.
    virtual Task<AnimationTargetPtr> Play(Ref<Entity> instance, AnimationTargetPtr from, AnimationTargetPtr to,
                                          int index, CancellationToken token) = 0;
};

using FlyProcessors = std::vector<std::shared_ptr<IFlyProcessor>>;

/// A component on a projectile that wants to know about its flight.
class IFlyItem {
public:
    virtual ~IFlyItem() = default;

    virtual void OnFlyStart() = 0;
    virtual void SetOrder(int order) = 0;
    /// From the visible part to the projectile's own position. Added to the end, so that the visible part lands there.
    virtual Vec2 GetVisualCenter() const = 0;
};

} // namespace Core::Fly
