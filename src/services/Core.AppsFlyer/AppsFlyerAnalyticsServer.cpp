/*
 * Sends analytics events to the tracker as text values, once the loader is available.
 */
#include "services/Core.AppsFlyer/AppsFlyerAnalyticsServer.h"

#include "interfaces/Core.Interface.Analytics/TextValues.h"

namespace Core::AppsFlyer {

void AppsFlyerAnalyticsServer::Inject(Injector& in) {
    in(_tracker);
    in(_loader);
    in(_settings);
}

Task<bool> AppsFlyerAnalyticsServer::Setup() {
    // `AnalyticsService` awaits its sinks in turn, so its queued events wait for this as well.
    co_await Until([this] { return _loader->Available(); });
    co_return true;
}

void AppsFlyerAnalyticsServer::Process(const Properties& parameters) {
    const std::string name = parameters[Analytics::AnalyticsConstants::EVENT_NAME_KEY].ToString();
    // Entries are prefixes of the event name: "session_" would hold back "session_alive".
    if (std::ranges::none_of(_settings->IgnoreEventsFormat,
                             [&](const auto& prefix) { return name.starts_with(prefix); })) {
        Guarded([&] { _tracker->SendEvent(name, Analytics::ToTextValues(parameters), true); });
    }
}

} // namespace Core::AppsFlyer
