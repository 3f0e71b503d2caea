/*
 * Declares the installer of the item system, which keeps the path of the catalogue asset until
 * Install loads it.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Items {

class ItemsInstaller final : public Installer {
public:
    explicit ItemsInstaller(std::string catalogue = "settings/ItemConfig") : _catalogue(std::move(catalogue)) {}

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;

private:
    std::string _catalogue;
};

} // namespace Core::Items
