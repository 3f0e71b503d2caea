/*
 * Takes one animation from NotStarted through Started to Completed. Links to parents come in two
 * kinds, for their start and for their end, and the node can play once both parent sets are empty.
 * Play fills in the views and starts a routine that sits out the delays, releases the children
 * waiting for the start, steps the animation and then completes. Completion releases the remaining
 * children, and each one drops its link and tries to play in turn.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationNode.h"

#include "board/Game.CoreKernel.AnimationsGraph/AnimationsGraph.h"
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationInjector.h"

namespace Game::CoreKernel {

GraphAnimationNode::GraphAnimationNode(GraphAnimationSettings settings, AnimationsGraph& graph,
                                       Ref<IGraphViewContext> viewManager, bool blockAnyUserActions)
    : _settings(std::move(settings)),
      _blockAnyUserActions(blockAnyUserActions),
      _animationsGraph(graph),
      _viewManager(std::move(viewManager)) {
    if (!_settings.Animation) {
        throw ArgumentError("animation");
    }
    for (const auto& [object, reference] : _settings.References) {
        if (reference.Delay > 0) {
            _delays.Set(object, {.Seconds = reference.Delay});
        }
    }
}

const std::string& GraphAnimationNode::Name() const {
    return _settings.Animation->Name();
}

bool GraphAnimationNode::CanStart() const {
    return _status == AnimationStatus::NotStarted && _startDeps.Parents.empty() && _endDeps.Parents.empty();
}

void GraphAnimationNode::AddParent(GraphAnimationNode& parent, bool start) {
    const bool tooLate =
        parent._status == AnimationStatus::Completed || (start && parent._status == AnimationStatus::Started);
    // A repeated link stops here too, so it is not counted twice in the delays. A start link and
    // an end link to one parent are separate: both count, and each is taken off when it is
    // released.
    if (tooLate || !parent.Deps(start).Children.insert(this)) {
        return;
    }
    Deps(start).Parents.insert(parent);
    for (auto& [object, delay] : _delays) {
        delay.Dependencies += parent.Holds(object);
    }
}

// This node must hold `reference` unless the child waits for its start, as the lookup throws
// otherwise. Say B began together with A on one object and C comes next: C is tied to B's end and,
// while B still lists A as a parent, to A's end as well.
void GraphAnimationNode::Connect(GraphAnimationNode& child, const Object* reference, bool waitForAnimationStart) {
    child.AddParent(*this, waitForAnimationStart);
    if (waitForAnimationStart || !_settings.References.at(reference).WaitForAnimationStart) {
        return;
    }
    // This node overlaps those before it, so its end says nothing of theirs.
    for (const auto& parent : _startDeps.Parents) {
        if (parent->Holds(reference)) {
            parent->Connect(child, reference, false);
        }
    }
}

void GraphAnimationNode::SetupDelayForReference(const Object* reference) {
    if (ReferenceDelay* delay = _delays.Find(reference)) {
        delay->Expiry = Time::Elapsed() + delay->Seconds;
    }
}

bool GraphAnimationNode::IsDelayed() const {
    // An unarmed delay has an empty expiry, which compares less than any time and so holds nothing
    // back. Armed at 10.0 with 0.5 seconds, it blocks until 10.5.
    return std::ranges::any_of(_delays, [](const auto& entry) { return entry.second.Expiry > Time::Elapsed(); });
}

void GraphAnimationNode::Play() {
    using SetupResult = GraphAnimationInjector::SetupResult;
    if (!CanStart()) {
        return;
    }
    // Keeps the node alive to the end of the call, since completing it makes the graph release it.
    const auto self = Share(this);
    _status = AnimationStatus::Started;

    // Starts as Failed so that an exception in Setup counts as a failure. Failed and Skipped nodes
    // still complete, or their children would wait forever.
    SetupResult result = SetupResult::Failed;
    Guarded([&] { result = GraphAnimationInjector::Setup(*_settings.Animation, *_viewManager); });
    if (result == SetupResult::Success) {
        _viewManager->LevelBehaviour().StartRoutine(Run()).Forget();
        return;
    }
    if (result == SetupResult::Failed) {
        Log::Error("Can't start GraphAnim {}", Name());
    }
    Complete();
}

// Steps nested routines on a stack of its own. A routine that throws leaves `yielded` empty, just
// like one that has finished, so it is popped and the routine below it carries on. When the stack
// runs out, the node completes.
Routine GraphAnimationNode::Run() {
    std::vector<Routine> stack;
    stack.push_back(WaitAndAnimate());
    while (!stack.empty()) {
        std::optional<Routine::Yielded> yielded;
        Guarded([&] { yielded = stack.back().Advance(); });
        if (!yielded) {
            stack.pop_back();
        } else if (const auto* task = std::get_if<Task<>>(&*yielded)) {
            while (!task->IsDone()) {
                co_yield NextStep;
            }
            // Asking for the result brings out the task's exception, if it has one. The guard
            // keeps it from ending the animation.
            Guarded([&] { task->Result(); });
        } else {
            if (auto* nested = std::get_if<Routine>(&*yielded)) {
                stack.push_back(std::move(*nested));
            }
            co_yield NextStep;
        }
    }
    Complete();
}

Routine GraphAnimationNode::WaitAndAnimate() {
    while (IsDelayed()) {
        co_yield NextStep;
    }
    // Comes after the delay, so children tied to the start wait it out as well.
    ReleaseChildren(true);
    Routine animation = _settings.Animation->Start();
    while (auto yielded = AdvanceOrAbort(animation)) {
        co_yield std::move(*yielded);
    }
}

std::optional<Routine::Yielded> GraphAnimationNode::AdvanceOrAbort(Routine& animation) {
    try {
        return animation.Advance();
    } catch (...) {
        Log::Error("Node {} Aborted", Name());
        Guarded([&] { _settings.Animation->Stop(); });
        // Rethrown so that Run drops this routine and goes on to Complete. Errors in nested
        // routines do not pass through here, because Run steps those itself.
        throw;
    }
}

void GraphAnimationNode::Complete() {
    _status = AnimationStatus::Completed;
    // Needed for nodes that never reached WaitAndAnimate; otherwise the set is normally empty by
    // now.
    ReleaseChildren(true);
    Guarded([&] { _animationsGraph->ReleaseNode(*this); });
    ReleaseChildren(false);
}

void GraphAnimationNode::ReleaseChildren(bool start) {
    // The set is emptied before the loop because a released child can play, complete and set off
    // others while it runs.
    for (const auto& child : std::exchange(Deps(start).Children, {})) {
        Guarded([&] { child->RemoveDependency(*this, start); });
    }
}

void GraphAnimationNode::RemoveDependency(GraphAnimationNode& parent, bool start) {
    Deps(start).Parents.erase(parent);
    for (auto& [object, delay] : _delays) {
        // Parents that do not hold the object are not counted. With two that do, the first release
        // takes the count from 2 to 1 and the second to 0, which starts the delay. This must come
        // before Play, whose routine looks at the expiry.
        if (parent.Holds(object) && --delay.Dependencies <= 0) {
            SetupDelayForReference(object);
        }
    }
    Play();
}

} // namespace Game::CoreKernel
