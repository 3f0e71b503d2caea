/*
 * Lets a caller describe a batch of animations in a callback, with the commit taken care of.
 * AddAnimation is the same path for a batch of one.
 */
#include "board/Game.CoreKernel.AnimationsGraph/AnimationGraphController.h"

namespace Game::CoreKernel {

void AnimationGraphController::Build(const std::function<void(GraphAnimationBuilder&)>& describe) const {
    GraphAnimationBuilder builder = GetBuilder();
    // The guard runs on a normal return too, after the explicit Commit below, so this relies on a
    // second Commit with nothing new added doing no harm.
    const Finally commitOnFailure([&] { builder.Commit(); });
    describe(builder);
    builder.Commit();
}

void AnimationGraphController::AddAnimation(std::string nodeName, const AnimationEntry& animation) const {
    Build([&](GraphAnimationBuilder& builder) { builder.Add(std::move(nodeName), animation); });
}

} // namespace Game::CoreKernel
