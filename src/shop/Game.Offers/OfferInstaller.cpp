/*
 * Registers the offer classes with the type registry and binds the services that run offers. The
 * catalogue has an installer of its own, so a game can bind a different one.
 */
#include "shop/Game.Offers/OfferInstaller.h"

#include "shop/Game.Offers/ContextOfferController.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/OfferTracker.h"
#include "shop/Game.Offers/TriggerOfferController.h"

namespace Game::Offers {

void OfferInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<OfferCatalog, OfferConfig, OfferModel, OfferController, TriggerOfferController, ContextOfferController,
              DummyTimer, DurationTimer>();
    types.AddPolymorphs<SimpleOfferVisual, OfferProfile, OfferRecord, OfferProductPack, OfferProductBonus,
                        OfferProductIAP, SingleProductOfferSegment, PluralProductOfferSegment, SegmentationOfferBalance,
                        DurationOfferTiming, TriggerOfferSettings, ContextOfferSettings, OfferVisual,
                        SimpleOfferRewardScreen, OfferData>();
}

void OfferInstaller::Install(Container& container) {
    container.Bind<OfferTracker>();
    container.Bind<OfferFactory>();
    container.Bind<SimpleOfferFactory>();
    // The manager acts on events it subscribes to, so it is made eagerly and does not wait for
    // something to ask for it.
    container.Bind<OfferManager>().Eager();
}

void OfferSettingsInstaller::Install(Container& container) {
    // The asset loads when the binding's function runs, not during Install. The function reads
    // _catalog through this installer, which must therefore still exist at that time.
    container.BindDefault<OfferCatalog>([this] { return Assets::Load<OfferCatalog>(_catalog); });
}

} // namespace Game::Offers
