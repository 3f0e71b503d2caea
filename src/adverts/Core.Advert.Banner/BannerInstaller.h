/*
 * Registers the banner's placement settings as a polymorphic type, so that a configuration's
 * placement list can hold them.
 */
#pragma once

#include "adverts/Core.Advert.Banner/BannerPlacement.h"
#include "engine/injection/Installer.h"

namespace Core::Advert {

class BannerInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override { types.AddPolymorphs<BannerPlacementConfig>(); }
};

} // namespace Core::Advert
