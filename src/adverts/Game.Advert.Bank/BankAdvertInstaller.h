/*
 * Makes the shop's advert item view and its placement's config known to the type registry, without
 * binding anything in the container.
 */
#pragma once

#include "adverts/Game.Advert.Bank/BankPlacement.h"
#include "adverts/Game.Advert.Bank/BankPlacementItemView.h"
#include "engine/injection/Installer.h"

namespace Game::Bank {

class BankAdvertInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override {
        types.Add<BankPlacementItemView>();
        types.AddPolymorphs<BankPlacementConfig>();
    }
};

} // namespace Game::Bank
