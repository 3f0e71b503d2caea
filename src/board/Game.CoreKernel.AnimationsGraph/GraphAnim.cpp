/*
 * Runs one animation up to its end report, and supplies the routines from which `Play` can be
 * composed. `Start` advances `Play` and passes on what it yields, while `Stop` may cut in between
 * two steps. Both move the shared state to `Ended` by an exchange, and the one that gets there
 * first emits `OnEnd`, so it is sent once at most. The waiting helpers yield frame by frame until
 * their condition or deadline is met.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

namespace Game::CoreKernel {

namespace {

/// Advances the innermost routine of one branch of `Parallel`.
void StepBranch(std::vector<Routine>& stack) {
    // Stays empty when the routine throws, so it is popped like a finished one and the routine
    // below it resumes in the next frame.
    std::optional<Routine::Yielded> yielded;
    Guarded([&] { yielded = stack.back().Advance(); });
    if (!yielded) {
        stack.pop_back();
    } else if (auto* nested = std::get_if<Routine>(&*yielded)) {
        stack.push_back(std::move(*nested));
    } else if (std::holds_alternative<Task<>>(*yielded)) {
        Log::Error("{} isn't supported for {}.{}", "Task", "GraphAnim", "Parallel");
    }
}

Routine InstantiateThen(TemplateReference reference, Ref<Entity> parent, std::function<void(Entity&)> place,
                        std::function<void(Entity&)> onLoaded) {
    if (!reference.IsReferenceExist()) {
        co_return;
    }
    const Task<Ref<Entity>> loading = Engine::InstantiateAsync(reference.Guid(), parent);
    while (!loading.IsDone()) {
        co_yield NextStep;
    }
    // A failed load, or one without a result, ends quietly. Placing comes first, so `onLoaded`
    // sees the entity where it belongs.
    if (loading.Status() == TaskStatus::Succeeded && loading.Result()) {
        place(*loading.Result());
        if (onLoaded) {
            onLoaded(*loading.Result());
        }
    }
}

} // namespace

Routine GraphAnim::Start() {
    // A second start, or a start after `Stop`, ends at once without any signal.
    if (_state != State::NotStarted) {
        co_return;
    }
    _state = State::Playing;
    OnStart.Emit(*this);

    const float limit = TimeLimit() > 0 ? TimeLimit() : DefaultTimeLimit;
    const double deadline = Time::Elapsed() + limit;
    Routine play = Play();
    while (auto yielded = play.Advance()) {
        co_yield std::move(*yielded);
        // Tested only after a resume, so a `Play` that never yields cannot time out. With a limit
        // of 10 and a start at 3, resuming at 13 still passes and 13.1 throws. The state then
        // remains `Playing`, so a later `Stop` still completes the animation and reports it as
        // aborted.
        if (!DisableTimeLimit() && Time::Elapsed() > deadline) {
            throw TimeoutError("Animation timeout! AnimationType: {}, timeLimit: {:.2f}sec", GetType().Name(), limit);
        }
    }
    // When `Stop` came first, the end has already been reported.
    if (std::exchange(_state, State::Ended) != State::Ended) {
        OnEnd.Emit(*this, false);
    }
}

void GraphAnim::Stop() {
    // The state changes before any other work, so a `Stop` called again from `CompleteImmediately`
    // or `OnEnd` returns here.
    if (std::exchange(_state, State::Ended) == State::Ended) {
        return;
    }
    // Reports the end after the final state is set, and also when `CompleteImmediately` throws.
    const Finally announce([&] { OnEnd.Emit(*this, true); });
    CompleteImmediately();
}

Routine GraphAnim::Delay(float delay) {
    const double end = Time::Elapsed() + delay;
    while (Time::Elapsed() < end) {
        co_yield NextStep;
    }
}

Routine GraphAnim::WaitForFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_yield NextStep;
    }
}

Routine GraphAnim::WaitForAnimator(Ref<Animator> animator) {
    const auto isActive = [&] { return animator && animator->Owner().IsActiveInHierarchy(); };
    if (!isActive()) {
        co_return;
    }
    animator->Advance(0);
    const StateInfo state = animator->CurrentState();
    // The whole part of the normalized time counts finished loops. With a length of 2 and a time
    // of 3.25, a quarter of the loop is done and 2 * 0.75 = 1.5 seconds remain.
    Routine rest = Delay(state.Length * (1 - (state.NormalizedTime - std::floor(state.NormalizedTime))));
    // `isActive` must be asked first in each frame, as the animator may have gone since the last
    // one.
    while (isActive() && animator->CurrentState().Name == state.Name && rest.Step()) {
        co_yield NextStep;
    }
}

Routine GraphAnim::Limit(Routine routine, float timeLimit) {
    // The deadline is fixed in this plain call, so time that passes before the routine is first
    // advanced counts too.
    return Limit(std::move(routine), [deadline = Time::Elapsed() + timeLimit] { return Time::Elapsed() >= deadline; });
}

Routine GraphAnim::Limit(Routine routine, std::function<bool()> stopRequired) {
    if (routine.IsDone()) {
        co_return;
    }
    // No condition means no limit.
    if (!stopRequired) {
        co_yield std::move(routine);
        co_return;
    }
    // Asked before each step, so a condition that holds from the outset keeps the routine from
    // running.
    while (!stopRequired()) {
        auto yielded = routine.Advance();
        if (!yielded) {
            break;
        }
        co_yield std::move(*yielded);
    }
}

Routine GraphAnim::Parallel(std::vector<Routine> branches) {
    std::vector<std::vector<Routine>> stacks;
    // Each branch has its own stack, with the innermost routine on top, so nesting in one does not
    // hold up the others.
    for (Routine& branch : branches) {
        stacks.emplace_back().push_back(std::move(branch));
    }
    while (true) {
        std::ranges::for_each(stacks, StepBranch);
        // Emptied stacks go before the test, so the last branch to finish ends the whole without
        // another frame. No branches at all end it at once.
        std::erase_if(stacks, [](const auto& stack) { return stack.empty(); });
        if (stacks.empty()) {
            break;
        }
        co_yield NextStep;
    }
}

Routine GraphAnim::InstantiateAsync(TemplateReference reference, std::function<void(Entity&)> onLoaded, Vec3 position,
                                    Quat rotation, Ref<Entity> parent) {
    const auto place = [position, rotation](Entity& entity) {
        entity.SetPosition(position);
        entity.SetRotation(rotation);
    };
    return InstantiateThen(std::move(reference), std::move(parent), place, std::move(onLoaded));
}

Routine GraphAnim::InstantiateAsync(TemplateReference reference, std::function<void(Entity&)> onLoaded,
                                    Ref<Entity> parent, bool instantiateInWorldSpace) {
    const auto place = [instantiateInWorldSpace](Entity& entity) {
        if (Entity* above = entity.Parent(); above && instantiateInWorldSpace) {
            entity.SetParent(nullptr);
            entity.SetParent(above, true);
        }
    };
    return InstantiateThen(std::move(reference), std::move(parent), place, std::move(onLoaded));
}

void GraphAnim::Destroy(Entity& entity) {
    entity.Destroy();
}

Routine WaitForProcess(float duration, std::function<void(float, float)> onUpdate) {
    // With a duration of 0.05 and frames of 0.02, the reports are 0.02, 0.04 and 0.05, and it ends
    // in the step of the last one. A duration of zero gives a single report.
    for (float time = Time::Delta();; time += Time::Delta()) {
        if (onUpdate) {
            onUpdate(std::min(time, duration), duration);
        }
        if (time >= duration) {
            break;
        }
        co_yield NextStep;
    }
}

} // namespace Game::CoreKernel
