#pragma once

#include "fx/Core.Fly/IFlyProcessor.h"

namespace Core::Fly {

/// An end of a flight: a target, a point, or a snapshot of an entity.
struct FlyPoint {
    template <std::derived_from<Lerping::IAnimationTarget> T>
    FlyPoint(std::shared_ptr<T> target) : Target(std::move(target)) {}
    FlyPoint(Vec3 point) : Target(std::make_shared<Lerping::AnimationTargetPoint>(point)) {}
    FlyPoint(const Entity& entity) : Target(std::make_shared<Lerping::AnimationTargetPoint>(entity)) {}

    AnimationTargetPtr Target;
};

/// The legs themselves, or the name of an animation in the catalogue. With neither, nothing flies.
using FlyPath = std::variant<std::monostate, FlyProcessors, std::string>;

/// Carries a projectile that the caller owns: places it, shows it, flies it, then hides and resets it. After a failure
/// or a cancellation it stays where it is. An unknown name throws `Cancelled` from the call itself.
class IFlySystem {
public:
    virtual ~IFlySystem() = default;

    virtual Task<> Play(Entity& projectileInstance, const FlyPoint& from, const FlyPoint& to, const FlyPath& path,
                        int index, CancellationToken token = {}) = 0;

    /// From where the projectile is.
    Task<> Play(Entity& projectileInstance, const FlyPoint& to, const FlyPath& path, int index,
                CancellationToken token = {}) {
        return Play(projectileInstance, projectileInstance, to, path, index, std::move(token));
    }
};

} // namespace Core::Fly
