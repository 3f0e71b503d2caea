#pragma once

#include "economy/Core.Rewards/UI/RewardScreenModel.h"

namespace Game::Offers {

/// How the reward of a purchase is presented. Set in the asset only; never remote.
class OfferRewardScreen : public Object {
    ENGINE_TYPE(OfferRewardScreen, Object)

    /// Null to fall back on the default purchase screen.
    virtual std::shared_ptr<Rewards::RewardScreenModel> GetModel(const Rewards::RewardModel& reward) const = 0;
};

/// The shared reward screen with texts of its own.
class SimpleOfferRewardScreen final : public OfferRewardScreen {
    ENGINE_TYPE(SimpleOfferRewardScreen, OfferRewardScreen)

    void Describe(Fields& field) override;
    std::shared_ptr<Rewards::RewardScreenModel> GetModel(const Rewards::RewardModel& reward) const override;

    // Localisation keys.
    std::string Header;
    std::string Description;
    std::string Footer;
};

} // namespace Game::Offers
