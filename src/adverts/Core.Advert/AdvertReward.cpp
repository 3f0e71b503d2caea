/*
 * Builds a screen model from the reward's own contents and hands both to the reward manager, whose
 * returned model goes back to the caller.
 */
#include "adverts/Core.Advert/AdvertReward.h"

namespace Core::Advert {

std::shared_ptr<Rewards::RewardScreenModel> GrantBehindScreen(Rewards::RewardManager& manager,
                                                              const Rewards::RewardModel& reward) {
    const auto screen = std::make_shared<Rewards::RewardScreenModel>(reward.Rewards);
    screen->Header = "rewardScreen.header";
    screen->Footer = "rewardScreen.action";
    return manager.StoreAndApply(reward, screen);
}

} // namespace Core::Advert
