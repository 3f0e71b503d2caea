#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::Offers {

/// How an offer's record stands. It is stored by name.
enum class OfferStatus : std::int32_t {
    /// Created, not yet produced.
    Unknown = 0,
    /// Produced and running.
    Initial = 10,
    Timeout = 100,
    /// Ended from the admin panel.
    Applied = 200,
    Success = 300,
    Failure = 400,
};
BOOST_DESCRIBE_ENUM(OfferStatus, Unknown, Initial, Timeout, Applied, Success, Failure)
void StoredByName(OfferStatus);

/// Timeout, Applied, Success and Failure end an offer.
constexpr bool IsFulfilled(OfferStatus status) {
    return status == OfferStatus::Timeout || status == OfferStatus::Applied || status == OfferStatus::Success ||
           status == OfferStatus::Failure;
}

/// How long the records of an offer stay in the profile: any one flag keeps a record. Stored as its number.
enum class OfferRetention : std::int32_t {
    None = 0,
    KeepD7 = 1,
    KeepD14 = 2,
    KeepD30 = 4,
    KeepD180 = 8,
    /// The newest record of its offer.
    KeepLast = 16,
};
BOOST_DESCRIBE_ENUM(OfferRetention, None, KeepD7, KeepD14, KeepD30, KeepD180, KeepLast)

constexpr OfferRetention operator|(OfferRetention a, OfferRetention b) {
    return static_cast<OfferRetention>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(OfferRetention value, OfferRetention flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

/// What an offer is given when it is registered. The base has nothing.
class OfferParams : public Object {
    ENGINE_TYPE(OfferParams, Object)

    /// For wherever none are given.
    static const std::shared_ptr<OfferParams>& Default();
};

/// Parameters that come from a live-operations campaign; analytics then names the campaign.
class ILiveopsOfferParams {
public:
    virtual ~ILiveopsOfferParams() = default;

    virtual std::string Campaign() const = 0;
    virtual std::int64_t Countdown() const = 0;
};

/// Base of a player's offer preferences, one of each class in the offer profile.
class OfferPreferences : public ProfileRecord {
    ENGINE_TYPE(OfferPreferences, ProfileRecord)
};

/// Base of what a kind of offer may attach to its record as "Data".
class OfferData : public ProfileRecord {
    ENGINE_TYPE(OfferData, ProfileRecord)
};

/// The action queue's priorities of offers.
struct OfferQueueActionPriorities {
    static constexpr std::string_view OfferEnqueueProduce = "OfferEnqueueProduce";
    static constexpr std::string_view OfferEnqueueDisplay = "OfferEnqueueDisplay";
    static constexpr std::string_view OfferRuntimeProduce = "OfferRuntimeProduce";
    static constexpr std::string_view OfferRuntimeDisplay = "OfferRuntimeDisplay";
};

} // namespace Game::Offers
