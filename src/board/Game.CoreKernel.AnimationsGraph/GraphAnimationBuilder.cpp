/*
 * Collects nodes until Commit, which first settles the insertions still waiting for an anchor,
 * then validates and prepares each top-level node before it flushes the first.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationBuilder.h"

#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"

namespace Game::CoreKernel {

GraphAnimationBuilder::GraphAnimationBuilder(AnimationsGraph& graph) : _animationsGraph(graph) {}

void GraphAnimationBuilder::AddBarrier() {
    if (_nodes.empty() || !Is<BarrierNode>(*_nodes.back())) {
        Append(std::make_shared<BarrierNode>());
    }
}

bool GraphAnimationBuilder::AddNode(BuilderNodeList& list, std::shared_ptr<BuilderNode> node) {
    if (_committed) {
        return false;
    }
    list.push_back(std::move(node));
    // The node must already be in the list, since waiting insertions are placed by its index.
    ApplyLateInsertions({&list, list.size() - 1});
    return true;
}

void GraphAnimationBuilder::Commit() {
    if (std::exchange(_committed, true)) {
        return;
    }
    PlaceLateInsertionsInFallbacks();
    // With `_nodes` empty, an ordinary insertion made after this point finds no anchor and gives
    // nothing.
    _spentNodes = std::exchange(_nodes, {});

    const auto graph = Share(&*_animationsGraph);
    for (const auto& node : _spentNodes) {
        node->Validate();
        node->Prepare(*graph);
    }
    for (const auto& node : _spentNodes) {
        node->Flush(*graph);
    }
}

} // namespace Game::CoreKernel
