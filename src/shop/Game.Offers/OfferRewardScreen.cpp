/*
 * Builds a new reward screen model from the reward's entries and puts the configured text keys on
 * it; the description ends up as the screen's notice.
 */
#include "shop/Game.Offers/OfferRewardScreen.h"

namespace Game::Offers {

void SimpleOfferRewardScreen::Describe(Fields& field) {
    field("Header", Header);
    field("Description", Description);
    field("Footer", Footer);
}

std::shared_ptr<Rewards::RewardScreenModel>
SimpleOfferRewardScreen::GetModel(const Rewards::RewardModel& reward) const {
    auto screen = std::make_shared<Rewards::RewardScreenModel>(reward.Rewards);
    screen->Header = Header;
    screen->Notice = Description;
    screen->Footer = Footer;
    return screen;
}

} // namespace Game::Offers
