/*
 * Describes the advert settings for serialization and looks up units and placements in them.
 * Requirements and placements are polymorphic lists, whose elements can be of different registered
 * classes.
 */
#include "adverts/Core.Advert/AdvertConfig.h"

namespace Core::Advert {

void AdvertPlacementConfig::Describe(Fields& field) {
    field("ID", ID);
    field("ProduceRequirements", ProduceRequirements).Polymorphic();
    field("DisplayRequirements", DisplayRequirements).Polymorphic();
}

void AdvertConfig::Describe(Fields& field) {
    field("ID", ID);
    field("RewardedAdUnit", RewardedAdUnit);
    field("InterstitialAdUnit", InterstitialAdUnit);
    field("BannerAdUnit", BannerAdUnit);
    field("Requirements", Requirements).Polymorphic();
    field("Placements", Placements).Polymorphic();
    Super::Describe(field);
}

const AdUnit& AdvertConfig::GetAdUnit(AdvertType type) const {
    switch (type) {
    case AdvertType::Rewarded: return RewardedAdUnit;
    case AdvertType::Interstitial: return InterstitialAdUnit;
    case AdvertType::Banner: return BannerAdUnit;
    }
    // Reached only by a value outside the cases above; a new advert type needs its own case and
    // unit.
    throw RangeError("type: unknown advert type");
}

std::shared_ptr<AdvertPlacementConfig> AdvertConfig::GetPlacement(std::string_view id) const {
    if (!Placements) {
        return nullptr;
    }
    // Null elements are passed over, and of two placements with the same ID the first is returned.
    const auto found = std::ranges::find_if(*Placements, [&](const auto& one) { return one && one->ID == id; });
    return found == Placements->end() ? nullptr : *found;
}

} // namespace Core::Advert
