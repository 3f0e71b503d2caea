#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(SetupID, LiveOps, Localization, Profile, Consent, GDPR, Analytics, Advert, Session, Facebook,
                        ABTest, History, Calendar, Manifest, ProfileSync, Leaderboard, Feature, AdvertProvider,
                        Inventory, Billing, Audio, World, ExtendContent, Adjust, Firebase, Marketing, ReturnUser, Fonts,
                        Items, PushNotifications)
// clang-format on

/// A service's place in the order of start-up.
struct SetupAttribute {
    std::vector<SetupID> Grant;
    std::vector<SetupID> Dependency;
};

/// A service with a start-up of its own. Binding it in the project container is enough; the log names it by its
/// `ENGINE_TYPE`.
class ISetupable {
public:
    virtual ~ISetupable() = default;

    virtual SetupAttribute Attribute() const = 0;
    /// Runs once, when its dependencies are granted. After false or a throw, those who depend on it wait for good.
    virtual Task<bool> Setup() = 0;
};

} // namespace Core
