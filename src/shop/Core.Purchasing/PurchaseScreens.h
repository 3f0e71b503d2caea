#pragma once

#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace Core::Purchasing {

/// The reward screen for anything that was bought, with money or with a currency.
std::shared_ptr<Rewards::RewardScreenModel> MakePurchaseScreen(const Rewards::RewardModel& reward);
/// The same for what was given away.
std::shared_ptr<Rewards::RewardScreenModel> MakeGiftScreen(const Rewards::RewardModel& reward);
/// The same for what was earned by watching an advert.
std::shared_ptr<Rewards::RewardScreenModel> MakeAdvertScreen(const Rewards::RewardModel& reward);
std::shared_ptr<UI::AlertWindowModel> MakeFailureAlert(std::shared_ptr<UI::UIModuleInjection> icon = {});
std::shared_ptr<UI::AlertWindowModel> MakeOfflineAlert();

} // namespace Core::Purchasing
