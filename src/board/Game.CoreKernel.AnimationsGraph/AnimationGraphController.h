#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationBuilder.h"

namespace Game::CoreKernel {

/// The way to a level's animation graph.
class AnimationGraphController final : public Object {
    ENGINE_TYPE(AnimationGraphController, Object)

    void Initialize(IGraphViewContext& viewManager) { _animationsGraph->Initialize(viewManager); }

    AnimationsGraph& GetAnimationsGraph() const { return *_animationsGraph; }

    /// The caller commits it.
    GraphAnimationBuilder GetBuilder() const { return GraphAnimationBuilder(*_animationsGraph); }
    /// Commits what `describe` adds, also when it throws.
    void Build(const std::function<void(GraphAnimationBuilder&)>& describe) const;
    void AddAnimation(std::string nodeName, const AnimationEntry& animation) const;

private:
    std::shared_ptr<AnimationsGraph> _animationsGraph = std::make_shared<AnimationsGraph>();
};

} // namespace Game::CoreKernel
