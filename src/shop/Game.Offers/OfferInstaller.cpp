#include "shop/Game.Offers/OfferInstaller.h"

#include "shop/Game.Offers/ContextOfferController.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/OfferTracker.h"
#include "shop/Game.Offers/TriggerOfferController.h"
#include "shop/Game.Offers/UI/OfferWidgetModel.h"
#include "shop/Game.Offers/UI/OfferWindowModel.h"

namespace Game::Offers {

void OfferInstaller::RegisterTypes(TypeRegistry&) {}

void OfferInstaller::Install(Container&) {}

void OfferSettingsInstaller::Install(Container&) {}

} // namespace Game::Offers
