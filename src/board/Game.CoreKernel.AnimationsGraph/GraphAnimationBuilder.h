#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Builder/BuilderNodes.h"

namespace Game::CoreKernel {

struct GraphAnimBuilderOptions {
    /// The later of the new node and its anchor waits for the other's end.
    bool SequentialPlaying = false;
    /// The anchor is yet to be added. If it never is, the node plays where it was asked for, with a warning.
    bool LateInsertion = false;
};

/// Describes one batch of animations as a tree of named nodes, and hands it to the graph at once. Its own members are
/// not chained: only shared models, barriers and sequential insertions order them.
class GraphAnimationBuilder final : public IGraphAnimGroup {
public:
    using Options = GraphAnimBuilderOptions;

    explicit GraphAnimationBuilder(AnimationsGraph& graph);
    GraphAnimationBuilder(const GraphAnimationBuilder&) = delete;
    GraphAnimationBuilder& operator=(const GraphAnimationBuilder&) = delete;

    void AddBarrier() override;

    /// Animations whose turn it is begin inside this call. Later additions are ignored. If it throws, the nodes before
    /// the faulty one stay scheduled and the rest are lost.
    void Commit();
    bool IsCommitted() const { return _committed; }

    // These look for their anchor through the whole tree, newest first, and give false or nothing without one.

    bool Replace(std::string name, const AnimationEntry& animation);
    Ref<IGraphAnimGroup> ReplaceWithGroup(std::string name);
    Ref<IGraphAnimQueue> ReplaceWithQueue(std::string name);

    bool AddBefore(std::string previousName, std::string name, const AnimationEntry& animation, Options options = {});
    Ref<IGraphAnimGroup> AddGroupBefore(std::string nextName, std::string groupName, Options options = {});
    Ref<IGraphAnimQueue> AddQueueBefore(std::string nextName, std::string queueName, Options options = {});

    bool AddAfter(std::string nextName, std::string name, const AnimationEntry& animation, Options options = {});
    Ref<IGraphAnimGroup> AddGroupAfter(std::string previousName, std::string groupName, Options options = {});
    Ref<IGraphAnimQueue> AddQueueAfter(std::string previousName, std::string queueName, Options options = {});

private:
    friend class GroupNode;

    enum class InsertMode { Replace, AddBefore, AddAfter };

    struct LateInsertion {
        Ref<GroupNode> FallbackRoot;
        InsertMode Mode;
        bool WithSync;
        std::shared_ptr<BuilderNode> Node;
    };

    GraphAnimationBuilder& Builder() override { return *this; }
    bool Append(std::shared_ptr<BuilderNode> node) override { return AddNode(_nodes, std::move(node)); }
    bool AddNode(BuilderNodeList& list, std::shared_ptr<BuilderNode> node);

    bool InsertAnimation(const std::string& anchor, std::string name, const AnimationEntry& animation, InsertMode mode,
                         Options options);
    Ref<GroupNode> InsertGroup(const std::string& anchor, std::string name, InsertMode mode, Options options);
    /// `make` is called only if the node has somewhere to go.
    std::shared_ptr<BuilderNode> Insert(const std::string& anchor, InsertMode mode, Options options,
                                        const std::function<std::shared_ptr<BuilderNode>()>& make);
    void InsertNode(NodePlace anchor, InsertMode mode, bool withSync, const std::shared_ptr<BuilderNode>& node);
    void ApplyLateInsertions(NodePlace anchor);
    void PlaceLateInsertionsInFallbacks();

    Ref<AnimationsGraph> _animationsGraph;
    BuilderNodeList _nodes;
    /// The tree after the commit, so that the groups handed out stay harmless to use.
    BuilderNodeList _spentNodes;
    OrderedMap<std::string, std::vector<LateInsertion>> _lateInsertions;
    bool _committed = false;
};

} // namespace Game::CoreKernel
