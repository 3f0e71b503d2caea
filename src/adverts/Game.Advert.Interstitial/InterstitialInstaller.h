/*
 * Makes the interstitial screen and the placement's config known to the type registry; the
 * triggers are bound later, by the placement itself.
 */
#pragma once

#include "adverts/Game.Advert.Interstitial/InterstitialPlacement.h"
#include "adverts/Game.Advert.Interstitial/InterstitialScreen.h"
#include "engine/injection/Installer.h"

namespace Game::Interstitial {

class InterstitialInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override {
        types.Add<InterstitialScreen>();
        types.AddPolymorphs<InterstitialPlacementConfig>();
    }
};

} // namespace Game::Interstitial
