/*
 * Carries events from `LogEvent` through `Finish` to the sinks. Until `Setup` has gone through the
 * sinks, events wait in `_cache`; then they are replayed through `LogEvent` in their old order.
 */
#include "services/Core.Analytics/AnalyticsService.h"

#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Analytics {

// The stored preference matters only if the constant is false. `Switch` has to write the same text
// that is compared here.
AnalyticsService::AnalyticsService()
    : _active(Constants::Analytics || Preferences::Current().GetString(KEY) == "True") {}

void AnalyticsService::Inject(Injector& in) {
    in.Optional(_profileManager);
    in.All(_propertyProviders);
    in.All(_servers);
}

SetupAttribute AnalyticsService::Attribute() const {
    return {{SetupID::Analytics}, {SetupID::Session, SetupID::Firebase, SetupID::GDPR}};
}

Task<bool> AnalyticsService::Setup() {
    for (const auto& server : _servers) {
        if (!co_await server->Setup()) {
            // A sink that reports failure does not stop the others, nor the setup as a whole.
            Log::Warning("[Analytics] Service {} NOT available", server.As<Object>()->GetType().Name());
        }
    }

    SetProperty("user_id", _profileManager ? _profileManager->UserID() : Device::UserID());
    SetProperty("platform", Device::Platform());
    SetProperty("version", Device::Version());
    // Set before the replay, or `LogEvent` would put the events back into the queue. The global
    // properties come earlier still, so that replayed events carry them.
    _setuped = true;
    for (const auto& [event, properties] : std::exchange(_cache, {})) {
        LogEvent(event, properties);
    }
    co_return true;
}

bool AnalyticsService::Switch() {
    _active = !_active;
    Preferences::Current().SetString(KEY, Value(_active).ToString());
    return _active;
}

void AnalyticsService::LogEvent(std::string_view event, const Properties& properties) {
    // Verbose alone is enough to finish and log an event, but only `_active` sends it. With both
    // off, it is not even queued.
    if (!_active && !_verbose) {
        return;
    }
    if (!_setuped) {
        _cache.emplace_back(event, properties);
        return;
    }

    const Properties finished = Finish(event, properties);
    if (_verbose) {
        std::string pairs;
        for (const auto& [key, value] : finished) {
            pairs += fmt::format(" {}:{}", key, value.ToString());
        }
        Log::Info("[Analytics] event:{} Parameters: {}", event, pairs);
    }
    if (_active) {
        for (const auto& server : _servers) {
            server->Process(finished);
        }
    }
}

Properties AnalyticsService::Finish(std::string_view event, const Properties& properties) {
    // Queued events are numbered on replay, so numbers follow the order of processing.
    ++_eventNumber;
    Properties finished{{"event_timestamp", TimeMachine::NowUnixSeconds()}};
    finished.Merge(_parameters).Merge(AnalyticsConstants::EVENT_NAME_KEY, event).Merge(properties);
    finished.Add("event_number", _eventNumber);
    for (const auto& provider : _propertyProviders) {
        finished.Merge(provider->Collect());
    }
    return finished;
}

} // namespace Core::Analytics
