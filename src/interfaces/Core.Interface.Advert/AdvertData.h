#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Advert {

BOOST_DEFINE_ENUM_CLASS(AdvertType, Rewarded, Interstitial, Banner)
/// Why a placement can or cannot show. `Instant` means that a token pays for it, without an advert.
BOOST_DEFINE_ENUM_CLASS(AdvertStatus, Unknown, Progress, Disabled, Offline, Timeout, Instant, Unready, Ready)
/// `Dismiss` is a rewarded advert that was closed before its reward.
BOOST_DEFINE_ENUM_CLASS(AdvertResult, Unknown, Success, Failure, Dismiss)
BOOST_DEFINE_ENUM_CLASS(AdvertAction, Display, Watch)

struct AdvertError {
    int Code = 0;
    std::string Message;
};

/// One thing that happened to an advert, as the service reported it.
struct AdvertData {
    std::string ToString() const;

    AdvertType Type = AdvertType::Rewarded;
    std::string UnitID;
    std::string UnitName;
    std::string Placement;
    std::string Network;
    std::string Creative;
    std::string ReviewCreativeId;
    std::string Format;
    double Revenue = 0;
    /// Milliseconds from the request to show until the outcome.
    int Watchtime = 0;
    AdvertStatus Status = AdvertStatus::Unknown;
    AdvertResult Result = AdvertResult::Unknown;
    std::optional<AdvertError> Error;
};

/// Is told of every paid impression. Binding it in the project container is enough.
class IAdvertTracker {
public:
    virtual ~IAdvertTracker() = default;

    virtual void Track(const AdvertData& data) = 0;
};

} // namespace Core::Advert
