/*
 * Answers the analytics calls locally, writing consent and events to the journal.
 */
#include "standins/Analytics/AnalyticsStandIn.h"

#include "foundation/Core.Json/Json.h"

using namespace Core::Analytics;

namespace StandIns {

Task<DependencyStatus> AnalyticsStandIn::CheckDependencies() {
    // The reply is awaited before `Fails` is read, so a change made during the wait still counts.
    co_await Reply();
    co_return Fails ? DependencyStatus::Unavailable : DependencyStatus::Available;
}

void AnalyticsStandIn::SetConsent(AdvertConsent consent) {
    _journal.Write("consent", {{"personalization", consent.Personalization}, {"user_data", consent.UserData}});
}

Task<std::string> AnalyticsStandIn::InstallationID() {
    co_await Reply();
    co_return Store().LastingId("analytics", "installation");
}

void AnalyticsStandIn::LogEvent(const std::string& name, const TextValues& parameters) {
    // Serialized and parsed again so that the parameters are nested as JSON, not stored as one
    // quoted string.
    _journal.Write("event", {{"name", name}, {"parameters", JsonValue::Parse(Json::Serialize(parameters))}});
}

} // namespace StandIns
