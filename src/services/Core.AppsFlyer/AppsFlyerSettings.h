#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Core::AppsFlyer {

class AppsFlyerSettings final : public Asset {
    ENGINE_TYPE(AppsFlyerSettings, Asset)

    void Describe(Fields& field) override {
        field("_devKey", DevKey);
        field("_appId", AppId);
        field("_supportedEvents", SupportedEvents);
        field("_ignoreEventsFormat", IgnoreEventsFormat);
    }

    std::string DevKey;
    std::string AppId;
    /// The conversion events that may be sent, by their exact names.
    std::vector<std::string> SupportedEvents;
    /// Analytics events whose names begin with one of these are not forwarded.
    std::vector<std::string> IgnoreEventsFormat;
};

} // namespace Core::AppsFlyer
