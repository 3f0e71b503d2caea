#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Builder/AnimationEntry.h"
#include "board/Game.CoreKernel.AnimationsGraph/Builder/BuilderAnimations.h"

namespace Game::CoreKernel {

class BuilderNode;
class GraphAnimationBuilder;
class GroupNode;
class IGraphAnimQueue;

/// A place in a builder's tree whose members start together, unless they share a model. The groups and queues that
/// it hands out belong to the builder, and are empty references once that is committed. Names may not be empty.
class IGraphAnimGroup {
public:
    virtual ~IGraphAnimGroup() = default;

    void Add(std::string name, const AnimationEntry& animation);
    Ref<IGraphAnimGroup> AddGroup(std::string name);
    Ref<IGraphAnimQueue> AddQueue(std::string name);
    /// What is added after it waits for what was added before: at the root, for everything in the graph.
    virtual void AddBarrier() = 0;

    /// Waits for the earlier animations on these objects and holds back the later ones. Nulls are passed over.
    void AddFences(LockObjects lockObjects, std::function<void()> callback = {});
    /// Locks all input until the earlier animations on these objects are done.
    void AddUserActionBlocker(const LockObjects& lockObjects);

    /// When the model is free, `callback` gets its view, or the model and its view.
    template <class TView, class TModel, class Callback>
    void AddViewEvent(std::string name, const std::shared_ptr<TModel>& model, Callback callback) {
        const auto onStart = [model, callback](ViewEventGraphAnim& event) {
            if constexpr (std::invocable<Callback, TModel&, TView&>) {
                callback(*model, event.CheckedView<TModel, TView>());
            } else {
                callback(event.CheckedView<TModel, TView>());
            }
        };
        Add(std::move(name), {std::make_shared<ViewEventGraphAnim>(model), onStart});
    }

private:
    virtual GraphAnimationBuilder& Builder() = 0;
    /// False when the builder is committed.
    virtual bool Append(std::shared_ptr<BuilderNode> node) = 0;

    Ref<GroupNode> AppendGroup(std::string name);
};

/// A group in which each addition waits for the one before it.
class IGraphAnimQueue {
public:
    virtual ~IGraphAnimQueue() = default;

    void Enqueue(std::string name, const AnimationEntry& animation);
    Ref<IGraphAnimGroup> EnqueueGroup(std::string name);
    void EnqueueFences(LockObjects lockObjects, std::function<void()> callback = {});
    void EnqueueUserActionBlocker(const LockObjects& lockObjects);

    // A delay of zero or less, or an empty callback, adds nothing.
    void EnqueueDelay(float delay);
    void EnqueueFramesDelay(int frames);
    void EnqueueAction(std::string name, std::function<void()> callback);
    void EnqueueAction(std::string name, std::function<void(IGraphViewContext&)> callback);

    template <class TView, class TModel, class Callback>
    void EnqueueViewEvent(std::string name, const std::shared_ptr<TModel>& model, Callback callback) {
        NewStep().template AddViewEvent<TView>(std::move(name), model, std::move(callback));
    }

private:
    virtual IGraphAnimGroup& NewStep() = 0;
};

} // namespace Game::CoreKernel
