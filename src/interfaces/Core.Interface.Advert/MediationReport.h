#pragma once

#include "interfaces/Core.Interface.Advert/AdvertData.h"

namespace Core::Advert {

BOOST_DEFINE_ENUM_CLASS(AdHappening, Loaded, LoadFailed, Clicked, Displayed, DisplayFailed, ReceivedReward, Hidden,
                        RevenuePaid, ReviewCreativeIdGenerated, Expanded, Collapsed)

/// The service's codes for trouble with the network.
struct MediationError {
    static constexpr int Network = -1000;
    static constexpr int Timeout = -1001;
    static constexpr int NoNetwork = -1009;
};

struct AdDescription {
    std::string Network;
    std::string Creative;
    std::string Placement;
    std::string Format;
    /// In dollars.
    double Revenue = 0;
};

/// What the mediation service says about one of its units.
struct MediationReport {
    AdHappening Happening = AdHappening::Loaded;
    AdvertType Type = AdvertType::Rewarded;
    std::string UnitID;
    /// None when a load has failed.
    std::optional<AdDescription> Advert;
    /// Only with the two failures.
    std::optional<AdvertError> Error;
    std::string ReviewCreativeId;
};

} // namespace Core::Advert
