/*
 * Resolves a path into its legs and carries one projectile along them. Play settles which
 * processors to use before anything moves, then hands over to Fly, a coroutine that places and
 * shows the projectile and awaits the legs in order. Each leg's result is the start of the next.
 * Hiding and resetting come last, so an exception from a leg skips both.
 */
#include "fx/Core.Fly/FlySystem.h"

#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Core::Fly {
namespace {

void Place(Entity& projectile, const Lerping::IAnimationTarget& start) {
    projectile.SetPosition(Vec3(start.Position(), 0));
    projectile.SetRotation(FromEulerDegrees(start.EulerAngles()));
    projectile.SetLocalScale(start.LocalScale());
}

} // namespace

void FlySystem::Inject(Injector& in) {
    in.Optional(_animations);
}

// A name is swapped for its processors and goes through this method once more, so both kinds of
// path end in Fly.
Task<> FlySystem::Play(Entity& projectileInstance, const FlyPoint& from, const FlyPoint& to, const FlyPath& path,
                       int index, CancellationToken token) {
    if (const auto* name = std::get_if<std::string>(&path)) {
        const auto animation = _animations->TryGetAnimation(*name);
        if (!animation) {
            throw Cancelled("Animation not found for " + *name);
        }
        return Play(projectileInstance, from, to, animation->Processors(), index, token);
    }
    const auto* processors = std::get_if<FlyProcessors>(&path);
    return processors ? Fly(projectileInstance, from.Target, to.Target, *processors, index, token) : Task<>();
}

// Everything is taken by value, because the coroutine outlives the references that were given to
// Play.
Task<> FlySystem::Fly(Ref<Entity> projectile, AnimationTargetPtr from, AnimationTargetPtr to, FlyProcessors path,
                      int index, CancellationToken token) {
    Place(*projectile, Require(from));
    projectile->SetActive(true);
    if (const Ref<IFlyItem> item = projectile->GetComponent<IFlyItem>()) {
        // The lambda holds the old target, not the new one, and asks it at each read, so a moving
        // target is still followed. A target at (10, 5) with a visual centre of (0, -2) puts the
        // end at (10, 3).
        to = std::make_shared<Lerping::AnimationTargetFunc>(
            [to, item] { return Vec3(Require(to).Position() + item->GetVisualCenter(), 0); });
        item->OnFlyStart();
        item->SetOrder(index);
    }
    // A leg that is not active leaves `from` as it was, so the next one starts from the same
    // point.
    for (const auto& processor : path) {
        if (Require(processor).Active()) {
            from = co_await processor->Play(projectile, from, to, index, token);
        }
        // The entity may go away while a leg is awaited, and both the next leg and the steps after
        // the loop need it.
        if (!projectile) {
            throw Cancelled("The projectile was destroyed in flight.");
        }
    }
    projectile->SetActive(false);
    ResetTransform(*projectile);
}

} // namespace Core::Fly
