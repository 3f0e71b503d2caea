/*
 * Orders animations so that those touching the same object take turns, and tells input code what
 * is locked meanwhile. Barriers split the work into a queue of graphs: new nodes join the last
 * one, and only the front one runs. Within a graph each object has its own line of turns, and sync
 * objects add links between nodes that share no object. When a node is released it leaves the
 * front graph, and once that is empty the next graph becomes the front and its first nodes are
 * played.
 */
#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationNode.h"

namespace Game::CoreKernel {

namespace {

using Nodes = std::vector<std::shared_ptr<GraphAnimationNode>>;

/// Nodes that may run side by side on one object.
struct ConcurrentNodes {
    // Set by the node that opens the turn; later nodes join only if this and their own reference
    // both allow it.
    bool AllowConcurrent = false;
    Nodes Members;
};

/// The turns on one object; the first is the current one.
using NodesQueue = std::vector<ConcurrentNodes>;

void Erase(Nodes& nodes, const GraphAnimationNode& node) {
    std::erase_if(nodes, [&](const auto& other) { return other.get() == &node; });
}

} // namespace

class AnimationsGraph::Graph {
public:
    bool IsEmpty() const { return _queues.empty() && _freeNodes.empty(); }
    bool IsAllInputBlocked() const { return _globalBlockers > 0; }
    bool AnyUserActionsBlocked() const { return !_userActionsBlockers.empty(); }
    bool IsUserActionsBlocked(const Object* reference) const { return _userActionsBlockers.contains(reference); }

    // Whatever is counted or listed here has to be undone by Remove in the same way, or an object
    // stays locked or a graph never becomes empty and the barrier after it never falls.
    void Add(const std::shared_ptr<GraphAnimationNode>& node) {
        LinkSyncObjects(node);
        // A node without references stands in no object's line, so this list is what keeps the
        // graph from counting as empty while the node lives.
        if (node->Settings().References.empty()) {
            _freeNodes.push_back(node);
        }
        for (const auto& [object, reference] : node->Settings().References) {
            if (!reference.DontBlockInteractivity) {
                ++_userActionsBlockers[object];
            }
            Enqueue(node, object, reference);
        }
        // The flag is added as 0 or 1, which makes the field a count of live nodes that block all
        // input.
        _globalBlockers += node->BlockAnyUserActions();
    }

    void Remove(const GraphAnimationNode& node) {
        _globalBlockers -= node.BlockAnyUserActions();
        for (const SyncObject sync : node.Settings().SetSyncObjects) {
            Erase(_syncNodes[sync], node);
            if (_syncNodes[sync].empty()) {
                _syncNodes.erase(sync);
            }
        }
        for (const auto& [object, reference] : node.Settings().References) {
            // The entry goes when its count reaches zero, because the lock tests ask only whether
            // an entry exists. Two blocking nodes on one object count 2, and the object is free
            // after the second is removed.
            if (!reference.DontBlockInteractivity && --_userActionsBlockers[object] <= 0) {
                _userActionsBlockers.erase(object);
            }
            Dequeue(node, object);
        }
        Erase(_freeNodes, node);
    }

    /// The nodes whose turn it is when the barrier before them has fallen, in the order they are tried.
    Nodes Heads() const {
        // Newest first, for the free nodes and then within each object's first turn: free nodes A
        // and B with a first turn of C and D give B, A, D, C. A node that refers to several
        // objects can appear more than once.
        Nodes heads(_freeNodes.rbegin(), _freeNodes.rend());
        for (const auto& [object, queue] : _queues) {
            heads.insert(heads.end(), queue.front().Members.rbegin(), queue.front().Members.rend());
        }
        return heads;
    }

private:
    void LinkSyncObjects(const std::shared_ptr<GraphAnimationNode>& node) {
        for (const SyncObject sync : node->Settings().SetSyncObjects) {
            _syncNodes[sync].push_back(node);
        }
        for (const SyncObject sync : node->Settings().WaitSyncObjects) {
            // Only setters that are in this graph now can hold the node back. If there are none,
            // because they have finished or are added later, the wait adds no parent.
            if (const auto setters = _syncNodes.find(sync); setters != _syncNodes.end()) {
                for (const auto& setter : setters->second) {
                    node->AddParent(*setter, false);
                }
            }
        }
    }

    void Enqueue(const std::shared_ptr<GraphAnimationNode>& node, const Object* object,
                 const GraphAnimationSettings::Reference& reference) {
        NodesQueue& queue = _queues[object];
        // Opens a new turn unless both the last turn and this reference allow sharing. Exclusive
        // A, then concurrent B and C, then exclusive D give the turns [A], [B, C], [D].
        if (queue.empty() || !reference.AllowConcurrent || !queue.back().AllowConcurrent) {
            queue.push_back({.AllowConcurrent = reference.AllowConcurrent});
        }
        queue.back().Members.push_back(node);
        if (queue.size() > 1) {
            // Every member of the turn before must let this node through: in that example B and C
            // each follow A, and D follows both B and C.
            for (const auto& previous : queue[queue.size() - 2].Members) {
                previous->Connect(*node, object, reference.WaitForAnimationStart);
            }
        }
    }

    void Dequeue(const GraphAnimationNode& node, const Object* object) {
        NodesQueue& queue = _queues[object];
        for (ConcurrentNodes& turn : queue) {
            Erase(turn.Members, node);
        }
        // Emptied turns are dropped, so the first turn is always one with nodes in it, as Heads
        // expects when it takes the front.
        std::erase_if(queue, [](const ConcurrentNodes& turn) { return turn.Members.empty(); });
        if (queue.empty()) {
            _queues.erase(object);
        }
    }

    // An object without waiting nodes has no entry, which IsEmpty depends on. The map's order is
    // also the order in which Heads visits the objects.
    OrderedMap<const Object*, NodesQueue> _queues;
    Nodes _freeNodes;
    std::unordered_map<SyncObject, Nodes> _syncNodes;
    std::unordered_map<const Object*, int> _userActionsBlockers;
    int _globalBlockers = 0;
};

AnimationsGraph::AnimationsGraph() {
    // The queue holds at least one graph from here on, since ReleaseNode drops the front only when
    // another follows. That is why front and back are used without a check.
    _queue.push_back(std::make_unique<Graph>());
}

// Defined here because Graph is complete only in this file, and destroying the unique pointers
// needs the full type.
AnimationsGraph::~AnimationsGraph() = default;

void AnimationsGraph::CreateNode(GraphAnimationSettings settings, bool blockAnyUserActions) {
    const auto node =
        std::make_shared<GraphAnimationNode>(std::move(settings), *this, _viewManager, blockAnyUserActions);
    // Added before it can play, so that its links are in place for CanStart and a release during
    // Play finds it in the graph.
    _queue.back()->Add(node);
    // Behind a barrier the node waits for its graph to reach the front. In the front graph, one
    // that cannot start yet is left to the nodes it follows.
    if (_queue.size() > 1 || !node->CanStart()) {
        return;
    }
    for (const auto& [object, reference] : node->Settings().References) {
        node->SetupDelayForReference(object);
    }
    node->Play();
}

void AnimationsGraph::CreateBarrier() {
    // Barriers in a row count as one, because an empty last graph is reused. So only the last
    // graph in the queue can be empty.
    if (!_queue.back()->IsEmpty()) {
        _queue.push_back(std::make_unique<Graph>());
    }
}

void AnimationsGraph::ReleaseNode(GraphAnimationNode& node) {
    // Nodes are started only from the front graph, so a released one is looked for there.
    _queue.front()->Remove(node);
    if (_queue.front()->IsEmpty() && _queue.size() > 1) {
        SwitchToNextGraph();
    }
}

void AnimationsGraph::SwitchToNextGraph() {
    _queue.pop_front();
    // Heads returns its own list of shared pointers, so a Play that releases nodes at once, or
    // even moves on to another graph, does not upset this loop.
    for (const auto& node : _queue.front()->Heads()) {
        node->Play();
    }
}

bool AnimationsGraph::IsAllInputBlocked() const {
    return std::ranges::any_of(_queue, &Graph::IsAllInputBlocked);
}

bool AnimationsGraph::IsGlobalLocked() const {
    // A barrier still standing locks everything, even if nothing has been added after it yet.
    return _queue.size() > 1 || IsAllInputBlocked();
}

bool AnimationsGraph::IsLocked(const Object* reference) const {
    // A null reference is never locked, not even under a global lock. Looking at the front graph
    // is enough, since a second graph already means a global lock.
    return reference && (IsGlobalLocked() || _queue.front()->IsUserActionsBlocked(reference));
}

bool AnimationsGraph::IsLockedAny() const {
    // Looks for blockers in the waiting graphs too, but unlike IsLocked does not count a waiting
    // graph as a lock in itself.
    return IsAllInputBlocked() || std::ranges::any_of(_queue, &Graph::AnyUserActionsBlocked);
}

} // namespace Game::CoreKernel
