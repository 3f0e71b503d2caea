#pragma once

#include "interfaces/Core.Interface.Purchasing/IPaymentService.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"
#include "shop/Core.Purchasing/Product.h"

namespace Core::Purchasing {

/// The products from which a delivery is rebuilt when nothing else knows it.
class ProductConfig final : public RemoteConfig<ProductConfig>, public IProductConfig {
    ENGINE_TYPE(ProductConfig, HashObject)

    void Describe(Fields& field) override;
    const std::vector<Product>& Products() const override { return _products; }

private:
    std::vector<Product> _products;
};

/// For a build that sells through a store with other product ids.
struct StoreSettings {
    void Describe(Fields& field);

    std::string ApplicationID;
    /// Stands in that store's ids where the game's have the settings' application id.
    std::string ProductPrefix;
};

class PurchasingSettings final : public RemoteConfigSettings<ProductConfig> {
    ENGINE_TYPE(PurchasingSettings, RemoteConfigSettings<ProductConfig>)

    void Describe(Fields& field) override;

    std::string ConvertToStoreID(const std::string& productID) const;
    std::string ConvertToProductID(const std::string& storeID) const;

    /// What the store is asked for at the start. If it lacks one, nothing can be bought.
    const std::vector<ProductDefinition>& Catalog() const { return _catalog; }

private:
    /// Null when this build has none.
    const StoreSettings* CurrentStore() const;

    std::string _applicationID;
    std::vector<StoreSettings> _settings;
    std::vector<ProductDefinition> _catalog;
};

} // namespace Core::Purchasing
