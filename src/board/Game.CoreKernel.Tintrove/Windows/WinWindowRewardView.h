#pragma once

#include "economy/Core.Rewards/UI/RewardEntryView.h"

namespace Game::CoreKernel::TintroveCore {

/// A line of a reward that counts as shown from being filled until it is switched off, with no owner to tell it.
class WinWindowRewardView final : public Rewards::RewardEntryView {
    ENGINE_TYPE(WinWindowRewardView, Rewards::RewardEntryView)

protected:
    Task<> OnInitialized(std::shared_ptr<Items::Item> item, CancellationToken token) override;
    void OnDisable() override { HideCompletion(); }
};

} // namespace Game::CoreKernel::TintroveCore
