#pragma once

#include "foundation/Core.Common/Range.h"
#include "fx/Core.Fly/IFlyProcessor.h"
#include "fx/Core.Lerp/LerpAnimation.h"

namespace Core::Fly {

/// Flies to the end. The projectiles of a burst leave one after another, unless the delay is fixed.
class LerpFlyProcessor : public Object, public IFlyProcessor {
    ENGINE_TYPE(LerpFlyProcessor, Object)

    void Describe(Fields& field) override;

    bool Active() const override { return _active; }
    Task<AnimationTargetPtr> Play(Ref<Entity> instance, AnimationTargetPtr from, AnimationTargetPtr to, int index,
                                  CancellationToken token) override;

private:
    bool _active = true;
    Lerping::LerpAnimation _animation;
    bool _fixedDelay = false;
    RangeFloat _delay; ///< Seconds.
};

/// Scatters the projectile to a random spot around the start.
class OffsetFlyProcessor final : public LerpFlyProcessor {
    ENGINE_TYPE(OffsetFlyProcessor, LerpFlyProcessor)

    void Describe(Fields& field) override;

    Task<AnimationTargetPtr> Play(Ref<Entity> instance, AnimationTargetPtr from, AnimationTargetPtr to, int index,
                                  CancellationToken token) override;

private:
    RangeFloat _rangeX; ///< World units.
    RangeFloat _rangeY;
};

} // namespace Core::Fly
