/*
 * Registers the purchasing types and binds the services that share one PurchasingSettings asset.
 * PurchaseManager draws its fetcher, inventory, tracker and settings from these bindings, but its
 * payment service, profile manager and reward manager are not bound here.
 */
#include "shop/Core.Purchasing/PurchasingInstaller.h"

#include "shop/Core.Purchasing/PaymentProfile.h"
#include "shop/Core.Purchasing/PaymentRequirements.h"
#include "shop/Core.Purchasing/PurchaseManager.h"

namespace Core::Purchasing {

void PurchasingInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<PurchasingSettings>();
    // A new payment requirement has to be added to this list as well.
    types.AddPolymorphs<PaymentProfile, RequirementPaymentSUM, RequirementPaymentCNT, RequirementPaymentAVG,
                        RequirementPaymentMAX, RequirementPaymentLST, RequirementPaymentRealTime, ProductConfig>();
}

void PurchasingInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<PurchasingSettings>("settings/shop/PurchasingSettings"));
    container.Bind<PurchaseManager>().Eager();
    container.Bind<ProductFetcher>();
    container.Bind<InventoryManager>();
    container.Bind<PurchaseTracker>();
    container.Bind<PaymentChecker>();
}

} // namespace Core::Purchasing
