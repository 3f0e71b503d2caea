#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationSettings.h"
#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"

#include <deque>

namespace Game::CoreKernel {

class GraphAnimationNode;

/// Schedules a level's animations. Those that touch the same object play in turn, a barrier holds back everything
/// after it, and an object is locked against the player while a node that touches it is pending.
class AnimationsGraph final : public Object {
public:
    AnimationsGraph();
    ~AnimationsGraph() override;

    void Initialize(IGraphViewContext& viewManager) { _viewManager = viewManager; }

    SyncObject NewSyncObject() { return ++_lastSyncObject; }
    /// The node may play, and even complete, inside this call.
    void CreateNode(GraphAnimationSettings settings, bool blockAnyUserActions);
    /// Has no effect when nothing is pending since the last one.
    void CreateBarrier();
    /// For a node that has completed.
    void ReleaseNode(GraphAnimationNode& node);

    /// While a node blocks all input, or a barrier is waiting.
    bool IsGlobalLocked() const;
    bool IsLocked(const Object* reference) const;
    /// Does not look at barriers.
    bool IsLockedAny() const;

private:
    class Graph;

    bool IsAllInputBlocked() const;
    void SwitchToNextGraph();

    /// The stages between barriers. The first one plays, and new nodes join the last.
    std::deque<std::unique_ptr<Graph>> _queue;
    Ref<IGraphViewContext> _viewManager;
    SyncObject _lastSyncObject = 0;
};

} // namespace Game::CoreKernel
