/*
 * Turns a builder's tree into graph nodes: `Validate` prunes it, `Prepare` links the steps of each
 * group through sync objects, and `Flush` creates the nodes in tree order. `Prepare` needs pruned
 * steps, since an empty one would carry no link and break the chain. It must also come before
 * `Flush`, where an animation node passes its sync lists on.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Builder/BuilderNodes.h"

#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationBuilder.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationInjector.h"

namespace Game::CoreKernel {

namespace {

// Appends and never replaces, because a node can gather links from its own step and from the
// groups around it.
void AddToEach(const BuilderNodeList& step, std::vector<SyncObject> BuilderNode::* list,
               const std::vector<SyncObject>& syncObjects) {
    for (const auto& node : step) {
        std::ranges::copy(syncObjects, std::back_inserter((*node).*list));
    }
}

} // namespace

BuilderNode::BuilderNode(std::string name) : _name(std::move(name)) {
    if (_name.empty()) {
        throw ArgumentError("name");
    }
}

std::optional<NodePlace> BuilderNode::Find(BuilderNodeList& list, std::string_view name) {
    // Goes backwards and tests a node before what is inside it, so the latest addition wins and a
    // group hides a namesake within it.
    for (std::size_t index = list.size(); index-- > 0;) {
        if (list[index]->Name() == name) {
            return NodePlace{&list, index};
        }
        if (const auto place = list[index]->FindInside(name)) {
            return place;
        }
    }
    return std::nullopt;
}

void AnimationNode::Flush(AnimationsGraph& graph) {
    graph.CreateNode(GraphAnimationInjector::CreateSettings(_animation, Name(), SetSyncObjects, WaitSyncObjects),
                     _blockAnyUserActions);
}

void BarrierNode::Flush(AnimationsGraph& graph) {
    graph.CreateBarrier();
}

void GroupNode::AddBarrier() {
    // An empty last step is used again, so two barriers in a row, or one before the first node,
    // add nothing.
    if (!_builder.IsCommitted() && !LastStep().empty()) {
        _steps.emplace_back();
    }
}

bool GroupNode::Append(std::shared_ptr<BuilderNode> node) {
    return _builder.AddNode(LastStep(), std::move(node));
}

IGraphAnimGroup& GroupNode::NewStep() {
    AddBarrier();
    return *this;
}

bool GroupNode::Validate() {
    for (BuilderNodeList& step : _steps) {
        // Children are pruned first, so a group that becomes empty here is dropped by its parent
        // too.
        std::erase_if(step, [](const auto& node) { return !node->Validate(); });
    }
    std::erase_if(_steps, [](const BuilderNodeList& step) { return step.empty(); });
    // `LastStep` and `Prepare` need a step to exist. Only this restored one can be empty, so the
    // first step answers for the whole group.
    if (_steps.empty()) {
        _steps.emplace_back();
    }
    return !_steps.front().empty();
}

void GroupNode::Prepare(AnimationsGraph& graph) {
    // With steps {A, B} and {C} and a new link 7, A and B set 7 and C waits for it. What the group
    // itself waits for goes to A and B, and what it sets goes to C.
    AddToEach(_steps.front(), &BuilderNode::WaitSyncObjects, WaitSyncObjects);
    for (std::size_t next = 1; next < _steps.size(); ++next) {
        const std::vector link{graph.NewSyncObject()};
        AddToEach(_steps[next - 1], &BuilderNode::SetSyncObjects, link);
        AddToEach(_steps[next], &BuilderNode::WaitSyncObjects, link);
    }
    AddToEach(_steps.back(), &BuilderNode::SetSyncObjects, SetSyncObjects);

    // Comes last, because a nested group hands its lists down as they stand at this call, and
    // links added later would not reach its nodes.
    for (const BuilderNodeList& step : _steps) {
        for (const auto& node : step) {
            node->Prepare(graph);
        }
    }
}

void GroupNode::Flush(AnimationsGraph& graph) {
    for (const BuilderNodeList& step : _steps) {
        for (const auto& node : step) {
            node->Flush(graph);
        }
    }
}

std::optional<NodePlace> GroupNode::FindInside(std::string_view name) {
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        if (const auto place = Find(*step, name)) {
            return place;
        }
    }
    return std::nullopt;
}

} // namespace Game::CoreKernel
