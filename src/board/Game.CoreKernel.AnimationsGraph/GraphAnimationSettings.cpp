/*
 * Merges the claims that one animation makes on the same object and formats settings as text.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationSettings.h"

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"

namespace Game::CoreKernel {

// A permission survives if both sides give it, and the longer delay wins: 0.2 with AllowConcurrent
// joined to 0.5 without it gives 0.5 and no concurrency.
GraphAnimationSettings::Reference GraphAnimationSettings::Reference::Union(const Reference& other) const {
    return {
        .WaitForAnimationStart = WaitForAnimationStart && other.WaitForAnimationStart,
        .Delay = std::max(Delay, other.Delay),
        .AllowConcurrent = AllowConcurrent && other.AllowConcurrent,
        .DontBlockInteractivity = DontBlockInteractivity && other.DontBlockInteractivity,
    };
}

std::string GraphAnimationSettings::ToString() const {
    return fmt::format("{} (refs: {})", Require(Animation).Name(), References.size());
}

} // namespace Game::CoreKernel
