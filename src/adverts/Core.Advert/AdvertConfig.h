#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "interfaces/Core.Interface.Advert/AdUnit.h"
#include "interfaces/Core.Interface.Advert/AdvertData.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfig.h"

namespace Core::Advert {

/// Base of the settings of one placement. Each kind is registered with `AddPolymorphs`.
class AdvertPlacementConfig : public Object {
    ENGINE_TYPE(AdvertPlacementConfig, Object)

    void Describe(Fields& field) override;

    /// The class of placement to create for it.
    virtual const TypeInfo& PlacementType() const = 0;
    virtual AdvertType GetAdvertType() const = 0;

    std::string ID;
    /// Tested once, for the placement to be created.
    RequirementList ProduceRequirements;
    /// Tested whenever it is asked whether it is ready.
    RequirementList DisplayRequirements;
};

/// The units and placements for the players who meet its requirements.
class AdvertConfig final : public RemoteConfig<AdvertConfig> {
    ENGINE_TYPE(AdvertConfig, RemoteConfig<AdvertConfig>)

    void Describe(Fields& field) override;

    const AdUnit& GetAdUnit(AdvertType type) const;
    /// Null for an unknown id.
    std::shared_ptr<AdvertPlacementConfig> GetPlacement(std::string_view id) const;

    /// Also the remote key of its override.
    std::string ID;
    AdUnit RewardedAdUnit;
    AdUnit InterstitialAdUnit;
    AdUnit BannerAdUnit;
    RequirementList Requirements;
    /// An empty list is in order; a missing one is an error in the configuration.
    std::optional<std::vector<std::shared_ptr<AdvertPlacementConfig>>> Placements;
};

} // namespace Core::Advert
