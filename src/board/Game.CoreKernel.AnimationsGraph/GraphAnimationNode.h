#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationSettings.h"
#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"

namespace Game::CoreKernel {

class AnimationsGraph;

enum class AnimationStatus { NotStarted, Started, Completed };

/// One animation in the graph. It plays when it has no parent left to wait for, and always completes, whatever the
/// animation throws. Any call that can play a node can also complete it, and others after it.
class GraphAnimationNode final : public Object {
public:
    GraphAnimationNode(GraphAnimationSettings settings, AnimationsGraph& graph, Ref<IGraphViewContext> viewManager,
                       bool blockAnyUserActions);

    const GraphAnimationSettings& Settings() const { return _settings; }
    const std::string& Name() const;
    AnimationStatus Status() const { return _status; }
    bool BlockAnyUserActions() const { return _blockAnyUserActions; }
    bool CanStart() const;

    /// Makes it wait for the parent's start, or else its end.
    void AddParent(GraphAnimationNode& parent, bool start);
    /// Puts `child` behind this node on one object.
    void Connect(GraphAnimationNode& child, const Object* reference, bool waitForAnimationStart);
    void SetupDelayForReference(const Object* reference);
    /// Does nothing unless it can start.
    void Play();

private:
    struct DepsInfo {
        OrderedSet<Ref<GraphAnimationNode>> Parents;
        OrderedSet<Ref<GraphAnimationNode>> Children;
    };

    struct ReferenceDelay {
        float Seconds = 0;
        /// Links to parents that hold the same object.
        int Dependencies = 0;
        /// In scaled time; none until it is armed.
        std::optional<double> Expiry;
    };

    DepsInfo& Deps(bool start) { return start ? _startDeps : _endDeps; }
    bool Holds(const Object* reference) const { return _settings.References.contains(reference); }
    bool IsDelayed() const;

    Routine Run();
    Routine WaitAndAnimate();
    std::optional<Routine::Yielded> AdvanceOrAbort(Routine& animation);
    void Complete();
    void ReleaseChildren(bool start);
    void RemoveDependency(GraphAnimationNode& parent, bool start);

    const GraphAnimationSettings _settings;
    const bool _blockAnyUserActions;
    AnimationStatus _status = AnimationStatus::NotStarted;
    Ref<AnimationsGraph> _animationsGraph;
    Ref<IGraphViewContext> _viewManager;
    OrderedMap<const Object*, ReferenceDelay> _delays;
    DepsInfo _startDeps;
    DepsInfo _endDeps;
};

} // namespace Game::CoreKernel
