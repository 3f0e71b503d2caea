/*
 * Implements the flight service: the public Play chooses the legs and the private Fly runs them,
 * with no state kept between flights beyond the injected catalogue.
 */
#pragma once

#include "fx/Core.Fly/FlyAnimation.h"
#include "fx/Core.Fly/IFlySystem.h"

namespace Core::Fly {

class FlySystem final : public Object, public IFlySystem {
public:
    void Inject(Injector& in) override;

    using IFlySystem::Play;
    Task<> Play(Entity& projectileInstance, const FlyPoint& from, const FlyPoint& to, const FlyPath& path, int index,
                CancellationToken token = {}) override;

private:
    Task<> Fly(Ref<Entity> projectile, AnimationTargetPtr from, AnimationTargetPtr to, FlyProcessors path, int index,
               CancellationToken token);

    // Optional, and read only for a path given by name.
    Ref<FlyAnimations> _animations;
};

} // namespace Core::Fly
