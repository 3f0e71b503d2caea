#pragma once

// The tree that a builder holds until it is committed.

#include "board/Game.CoreKernel.AnimationsGraph/Builder/IGraphAnimGroup.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationSettings.h"

namespace Game::CoreKernel {

class AnimationsGraph;

using BuilderNodeList = std::vector<std::shared_ptr<BuilderNode>>;

struct NodePlace {
    BuilderNodeList* List;
    std::size_t Index;
};

class BuilderNode : public Object {
public:
    const std::string& Name() const { return _name; }

    /// Drops what is empty inside it. False when nothing is left of it.
    virtual bool Validate() { return true; }
    /// Chains the steps inside it with sync objects.
    virtual void Prepare(AnimationsGraph&) {}
    virtual void Flush(AnimationsGraph& graph) = 0;
    virtual std::optional<NodePlace> FindInside(std::string_view) { return std::nullopt; }

    /// The last node of that name in the list or below it.
    static std::optional<NodePlace> Find(BuilderNodeList& list, std::string_view name);

    std::vector<SyncObject> SetSyncObjects;
    std::vector<SyncObject> WaitSyncObjects;

protected:
    BuilderNode() = default;
    explicit BuilderNode(std::string name);

private:
    std::string _name;
};

class AnimationNode final : public BuilderNode {
public:
    AnimationNode(std::string name, const AnimationEntry& animation, bool blockAnyUserActions = false)
        : BuilderNode(std::move(name)), _animation(animation.Subscribe()), _blockAnyUserActions(blockAnyUserActions) {}

    void Flush(AnimationsGraph& graph) override;

private:
    std::shared_ptr<GraphAnim> _animation;
    bool _blockAnyUserActions;
};

class BarrierNode final : public BuilderNode {
public:
    void Flush(AnimationsGraph& graph) override;
};

/// Steps that play one after another, each a list of nodes that play together.
class GroupNode final : public BuilderNode, public IGraphAnimGroup, public IGraphAnimQueue {
public:
    /// The builder owns it.
    GroupNode(std::string name, GraphAnimationBuilder& builder) : BuilderNode(std::move(name)), _builder(builder) {}

    void AddBarrier() override;
    BuilderNodeList& LastStep() { return _steps.back(); }

    bool Validate() override;
    void Prepare(AnimationsGraph& graph) override;
    void Flush(AnimationsGraph& graph) override;
    std::optional<NodePlace> FindInside(std::string_view name) override;

private:
    GraphAnimationBuilder& Builder() override { return _builder; }
    bool Append(std::shared_ptr<BuilderNode> node) override;
    IGraphAnimGroup& NewStep() override;

    /// Never empty.
    std::vector<BuilderNodeList> _steps = std::vector<BuilderNodeList>(1);
    GraphAnimationBuilder& _builder;
};

} // namespace Game::CoreKernel
