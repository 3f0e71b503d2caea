/*
 * Plays one trigger for each stage of the icon and waits for the length of the state it starts.
 */
#include "economy/Core.Rewards/UI/RewardIconView.h"

namespace Core::Rewards {

void RewardIconView::Describe(Fields& field) {
    field("_animator", _animator);
    Super::Describe(field);
}

Task<> RewardIconView::PlayAnimation(std::string_view trigger, const CancellationToken& token) {
    _animator->SetTrigger(trigger);
    // Lets the trigger take effect before the state is read.
    _animator->Advance(0);
    const StateInfo state = _animator->CurrentState();
    // A state already under way is not waited for.
    return Approximately(state.NormalizedTime, 0) ? Delay(state.Length, token) : Task<>();
}

} // namespace Core::Rewards
