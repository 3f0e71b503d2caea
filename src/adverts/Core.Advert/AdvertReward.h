#pragma once

#include "economy/Core.Rewards/RewardManager.h"
#include "foundation/Core.Common/PayloadGenerator.h"

namespace Core::Advert {

/// Stores what an advert has earned, and grants it as the reward screen closes. Gives that screen's model.
std::shared_ptr<Rewards::RewardScreenModel> GrantBehindScreen(Rewards::RewardManager& manager,
                                                              const Rewards::RewardModel& reward);

} // namespace Core::Advert
