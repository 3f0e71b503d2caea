#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Offers {

/// The offer engine.
class OfferInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

/// Binds the offer catalogue, unless one is bound already.
class OfferSettingsInstaller final : public Installer {
public:
    explicit OfferSettingsInstaller(std::string catalog = "settings/offers/OfferCatalog")
        : _catalog(std::move(catalog)) {}

    void Install(Container& container) override;

private:
    std::string _catalog;
};

} // namespace Game::Offers
