/*
 * Sets a trigger on a group of animators and returns a task that ends when all the clips have had
 * their time.
 */
#include "ui/Core.UI/Controls/UIAnimator.h"

namespace Core::UI {

void UIAnimator::Describe(Fields& field) {
    field("animators", _animators);
}

Task<> UIAnimator::PlayAnimation(std::string_view trigger, CancellationToken token) {
    std::vector<Task<>> clips;
    // A configured list replaces the entity's own animators, even if it is empty.
    for (const Ref<Animator>& animator : _animators.value_or(Owner().GetComponents<Animator>())) {
        clips.push_back(PlayAnimation(*animator, trigger, 0, token));
    }
    return WhenAll(std::move(clips));
}

Task<> UIAnimator::PlayAnimation(Animator& animator, std::string_view trigger, int layerIndex,
                                 CancellationToken token) {
    animator.ResetTriggers();
    animator.SetTrigger(trigger);
    // A step of zero time makes the animator act on the trigger now, so the length read next is
    // that of the state just entered.
    animator.Advance(0);
    const float length = animator.CurrentState(layerIndex).Length;
    return Approximately(length, 0) ? NextFrame(std::move(token)) : Delay(length, std::move(token));
}

} // namespace Core::UI
