/*
 * Translates the calls of groups and queues into tree nodes. Everything ends in `Append`, which
 * refuses nodes once the builder is committed; a queue first asks for a new step and then adds to
 * it like a group. Nothing plays here: callbacks are stored in the animations and run when the
 * graph reaches them.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Builder/IGraphAnimGroup.h"

#include "board/Game.CoreKernel.AnimationsGraph/Builder/BuilderNodes.h"

namespace Game::CoreKernel {

void IGraphAnimGroup::Add(std::string name, const AnimationEntry& animation) {
    // The node is made before `Append` can refuse it, so an empty name or a null animation throws
    // even after the commit.
    Append(std::make_shared<AnimationNode>(std::move(name), animation));
}

Ref<GroupNode> IGraphAnimGroup::AppendGroup(std::string name) {
    const auto group = std::make_shared<GroupNode>(std::move(name), Builder());
    return Append(group) ? group : nullptr;
}

Ref<IGraphAnimGroup> IGraphAnimGroup::AddGroup(std::string name) {
    return AppendGroup(std::move(name));
}

Ref<IGraphAnimQueue> IGraphAnimGroup::AddQueue(std::string name) {
    return AppendGroup(std::move(name));
}

void IGraphAnimGroup::AddFences(LockObjects lockObjects, std::function<void()> callback) {
    std::erase(lockObjects, nullptr);
    if (lockObjects.empty()) {
        return;
    }
    const auto fence = std::make_shared<FenceGraphAnim>(std::move(lockObjects));
    Add("Fences", callback ? AnimationEntry(fence, std::move(callback)) : AnimationEntry(fence));
}

void IGraphAnimGroup::AddUserActionBlocker(const LockObjects& lockObjects) {
    IGraphAnimGroup* place = this;
    // With no object to wait for, the blocker goes straight into this group. Otherwise a group of
    // its own holds the fences in one step and the blocker in the next.
    if (std::ranges::any_of(lockObjects, [](const auto& object) { return object != nullptr; })) {
        place = AddGroup("UserActionsBlockerGroup").Get();
        if (!place) {
            return;
        }
        // One fence for each object: a single fence over A and B would hold back later animations
        // on A until B is free as well. Nulls add no fence.
        for (const auto& object : lockObjects) {
            place->AddFences({object});
        }
        place->AddBarrier();
    }
    place->Append(std::make_shared<AnimationNode>("UserActionsBlocker", std::make_shared<EventGraphAnim>(), true));
}

void IGraphAnimQueue::Enqueue(std::string name, const AnimationEntry& animation) {
    NewStep().Add(std::move(name), animation);
}

Ref<IGraphAnimGroup> IGraphAnimQueue::EnqueueGroup(std::string name) {
    return NewStep().AddGroup(std::move(name));
}

void IGraphAnimQueue::EnqueueFences(LockObjects lockObjects, std::function<void()> callback) {
    // When nothing but nulls is given, the step stays empty and the next addition fills it.
    NewStep().AddFences(std::move(lockObjects), std::move(callback));
}

void IGraphAnimQueue::EnqueueUserActionBlocker(const LockObjects& lockObjects) {
    NewStep().AddUserActionBlocker(lockObjects);
}

void IGraphAnimQueue::EnqueueDelay(float delay) {
    if (delay > 0) {
        // Zero frames makes the pause count in seconds.
        Enqueue("Delay", std::make_shared<DelayGraphAnim>(delay, 0));
    }
}

void IGraphAnimQueue::EnqueueFramesDelay(int frames) {
    if (frames > 0) {
        Enqueue("Delay", std::make_shared<DelayGraphAnim>(0, frames));
    }
}

void IGraphAnimQueue::EnqueueAction(std::string name, std::function<void()> callback) {
    if (callback) {
        Enqueue(std::move(name), {std::make_shared<EventGraphAnim>(), std::move(callback)});
    }
}

void IGraphAnimQueue::EnqueueAction(std::string name, std::function<void(IGraphViewContext&)> callback) {
    if (callback) {
        // The context is read when the event starts, since an animation has none while the tree is
        // being built.
        const auto onStart = [callback](EventGraphAnim& event) { callback(event.ViewContext()); };
        Enqueue(std::move(name), {std::make_shared<EventGraphAnim>(), onStart});
    }
}

} // namespace Game::CoreKernel
