#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationSettings.h"

namespace Game::CoreKernel {

/// Reads an animation's `DescribeLayout`: its models when it joins the graph, and their views when its turn comes.
class GraphAnimationInjector {
public:
    enum class SetupResult { Failed, Success, Skipped };

    /// Also names the animation. Throws when a model is null and may not be.
    static GraphAnimationSettings CreateSettings(const std::shared_ptr<GraphAnim>& anim, std::string name,
                                                 std::vector<SyncObject> setSyncObjects,
                                                 std::vector<SyncObject> waitSyncObjects);

    /// Throws when a view is missing and its flags offer no way out.
    static SetupResult Setup(GraphAnim& anim, IGraphViewContext& viewManager);
};

} // namespace Game::CoreKernel
