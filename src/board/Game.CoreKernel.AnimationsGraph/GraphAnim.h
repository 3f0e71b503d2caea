#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"
#include "board/Game.CoreKernel.AnimationsGraph/LayoutFields.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Game::CoreKernel {

/// Base of a level's animations. One is made for a single play, and says `ENGINE_TYPE` so that messages can name it.
///
/// The graph runs `Play` by rules of its own: a routine that is yielded begins in the next frame, and what it throws
/// is logged while the routine that yielded it goes on.
class GraphAnim : public Object {
    ENGINE_TYPE(GraphAnim, Object)

    static constexpr float DefaultTimeLimit = 10;

    Signal<GraphAnim&> OnStart;
    /// The flag says that it was aborted.
    Signal<GraphAnim&, bool> OnEnd;

    /// That of its node.
    const std::string& Name() const { return _name; }

    /// Lists the models that it touches, which order it in the graph and are locked until it ends, and their views.
    virtual void DescribeLayout(LayoutFields&) {}

    /// Plays it, once. Throws a `TimeoutError` when resumed past the time limit.
    Routine Start();
    /// Aborts it, also before its start, unless it has ended.
    void Stop();

    // Steps for animations to compose. All times are scaled seconds.

    static Routine Delay(float delay);
    static Routine WaitForFrames(int frames);
    /// For the rest of the current loop of its current state, or until it leaves that state or becomes inactive.
    static Routine WaitForAnimator(Ref<Animator> animator);
    /// Drops the routine at a deadline, which is counted from this call.
    static Routine Limit(Routine routine, float timeLimit);
    static Routine Limit(Routine routine, std::function<bool()> stopRequired);
    /// One step of each branch a frame. A branch's error is logged and ends only the routine that threw it.
    static Routine Parallel(std::vector<Routine> branches);

    template <std::same_as<Routine>... Branches>
    static Routine Parallel(Branches... branches) {
        std::vector<Routine> all;
        (all.push_back(std::move(branches)), ...);
        return Parallel(std::move(all));
    }

    // `onLoaded` is not called when the template cannot be made.
    static Routine InstantiateAsync(TemplateReference reference, std::function<void(Entity&)> onLoaded, Vec3 position,
                                    Quat rotation, Ref<Entity> parent);
    static Routine InstantiateAsync(TemplateReference reference, std::function<void(Entity&)> onLoaded,
                                    Ref<Entity> parent, bool instantiateInWorldSpace);
    static void Destroy(Entity& entity);

protected:
    virtual Routine Play() = 0;
    /// Puts everything that it drives into its final state.
    virtual void CompleteImmediately() = 0;
    /// Zero or less means the default.
    virtual float TimeLimit() const { return DefaultTimeLimit; }
    virtual bool DisableTimeLimit() const { return false; }

    /// There from just before it plays.
    IGraphViewContext& ViewContext() const { return *_viewManager; }

private:
    friend class GraphAnimationInjector;

    enum class State { NotStarted, Playing, Ended };

    State _state = State::NotStarted;
    Ref<IGraphViewContext> _viewManager;
    std::string _name;
};

/// Reports the time passed, up to `duration`, once a frame. The first report is already one frame in.
Routine WaitForProcess(float duration, std::function<void(float time, float duration)> onUpdate);

} // namespace Game::CoreKernel
