/*
 * Builds the models for the windows that follow a purchase, a gift, an advert or a failed payment.
 * The gift and advert screens start from the purchase screen and replace its header and notice, so
 * a change to the purchase footer reaches all three. The texts are given as keys, not as wording.
 */
#include "shop/Core.Purchasing/PurchaseScreens.h"

namespace Core::Purchasing {

std::shared_ptr<Rewards::RewardScreenModel> MakePurchaseScreen(const Rewards::RewardModel& reward) {
    auto screen = std::make_shared<Rewards::RewardScreenModel>(reward.Rewards);
    screen->Header = "rewardScreen.purchase.header";
    screen->Notice = "rewardScreen.purchase.description";
    screen->Footer = "rewardScreen.action";
    return screen;
}

// Only the two texts set here differ from a purchase; the rewards and the footer stay as
// MakePurchaseScreen set them.
std::shared_ptr<Rewards::RewardScreenModel> MakeGiftScreen(const Rewards::RewardModel& reward) {
    auto screen = MakePurchaseScreen(reward);
    screen->Header = "rewardScreen.gift.header";
    screen->Notice = "rewardScreen.gift.description";
    return screen;
}

std::shared_ptr<Rewards::RewardScreenModel> MakeAdvertScreen(const Rewards::RewardModel& reward) {
    auto screen = MakePurchaseScreen(reward);
    screen->Header = "rewardScreen.advert.header";
    screen->Notice = "rewardScreen.advert.description";
    return screen;
}

std::shared_ptr<UI::AlertWindowModel> MakeFailureAlert(std::shared_ptr<UI::UIModuleInjection> icon) {
    return std::make_shared<UI::AlertWindowModel>("purchase.failure.title", "purchase.failure.text", std::move(icon));
}

std::shared_ptr<UI::AlertWindowModel> MakeOfflineAlert() {
    return std::make_shared<UI::AlertWindowModel>("nointernet.header", "nointernet.text",
                                                  std::make_shared<UI::NoConnectionAlertIcon>());
}

} // namespace Core::Purchasing
