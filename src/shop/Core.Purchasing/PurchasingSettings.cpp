/*
 * Reads the purchasing settings and translates product ids between the game's form and that of the
 * current store. The store is chosen by the running build's application id; without an entry for
 * it, ids pass through unchanged in both directions.
 */
#include "shop/Core.Purchasing/PurchasingSettings.h"

#include "foundation/Core.Common/BuildConstants.h"

namespace Core::Purchasing {

void ProductConfig::Describe(Fields& field) {
    field("Products", _products);
    Super::Describe(field);
}

void StoreSettings::Describe(Fields& field) {
    field("_applicationID", ApplicationID);
    field("_productPrefix", ProductPrefix);
}

void PurchasingSettings::Describe(Fields& field) {
    field("_applicationID", _applicationID);
    field("_settings", _settings);
    field("_catalog", _catalog);
    Super::Describe(field);
}

// With an application id of "app.main" and a prefix of "app.other", "app.main.gems" becomes
// "app.other.gems"; ConvertToProductID turns it back.
std::string PurchasingSettings::ConvertToStoreID(const std::string& productID) const {
    const StoreSettings* store = CurrentStore();
    return store ? Replace(productID, _applicationID, store->ProductPrefix) : productID;
}

std::string PurchasingSettings::ConvertToProductID(const std::string& storeID) const {
    const StoreSettings* store = CurrentStore();
    return store ? Replace(storeID, store->ProductPrefix, _applicationID) : storeID;
}

const StoreSettings* PurchasingSettings::CurrentStore() const {
    const auto found =
        std::ranges::find(_settings, BuildConstants::Current().ApplicationID, &StoreSettings::ApplicationID);
    // The pointer leads into _settings, so it must not be kept across a change of that list.
    return found == _settings.end() ? nullptr : &*found;
}

} // namespace Core::Purchasing
