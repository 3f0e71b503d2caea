/*
 * Registers the offers' windows, product views, widgets and requirement classes, and binds the
 * checker for those requirements.
 */
#include "shop/Game.Offers/UI/OfferUIInstaller.h"

#include "shop/Game.Offers/Requirements/OfferRequirementChecker.h"
#include "shop/Game.Offers/UI/OfferProductListView.h"
#include "shop/Game.Offers/UI/OfferProductView.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "shop/Game.Offers/UI/OfferWindow.h"

namespace Game::Offers {

void OfferUIInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<OfferWindow, ContextOfferWindow, OfferProductListView, OfferProductIAPView, OfferProductPackView,
              OfferWidget, OfferWidgetSorter>();
    // `TriggerOfferSettings` describes its requirement lists as polymorphic, so these classes are
    // registered apart from the components above. A new requirement class needs its place in this
    // list too.
    types.AddPolymorphs<RequirementOfferActive, RequirementOfferProduceTimeout, RequirementOfferDisplayTimeout,
                        RequirementOfferFulfillTimeout, RequirementOfferSuccessTimeout, RequirementOfferFailureTimeout,
                        RequirementOfferCount, RequirementOfferSuccessCount, RequirementOfferFailureCount,
                        RequirementOfferCountdown, RequirementOfferResult, RequirementOfferDisplayPeriod,
                        RequirementOfferDisplayCount>();
}

void OfferUIInstaller::Install(Container& container) {
    // Bound by its own class, with no interface named.
    container.Bind<OfferRequirementChecker>();
}

} // namespace Game::Offers
