/*
 * Joins one remotely adjustable advert configuration with the two items that adverts deal in.
 */
#pragma once

#include "adverts/Core.Advert/AdvertConfig.h"
#include "economy/Core.Items/Item.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"

namespace Core::Advert {

class AdvertSettings final : public RemoteConfigSettings<AdvertConfig> {
    ENGINE_TYPE(AdvertSettings, RemoteConfigSettings<AdvertConfig>)

    void Describe(Fields& field) override {
        field("_noAds", NoAds);
        field("_token", Token);
        Super::Describe(field);
    }

    // The id keeps several settings apart that share the base key: base "K" and id "A" give "K:A".
    std::string Key() const override { return Super::Key() + ":" + Config()->ID; }

    /// Its owner sees no interstitials.
    Items::ItemReference NoAds;
    /// One pays for a rewarded advert.
    Items::ItemReference Token;
};

} // namespace Core::Advert
