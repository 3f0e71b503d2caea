/*
 * Runs the setup step that starts the attribution service. It connects loggers for the service's
 * answers, then passes keys, user id, consent and the conversion receiver in a single `Start`
 * call.
 */
#include "services/Core.AppsFlyer/AppsFlyerLoader.h"

namespace Core::AppsFlyer {
namespace {

// The lambda keeps only a view of `source`, so the text must outlive the connection. Both callers
// pass string literals, which last as long as the program.
auto ResponseLogger(std::string_view source) {
    return [source](const std::optional<Attribution::AttributionResponse>& response) {
        if (response) {
            Log::Info("[AppsFlyerLoader] {}. Status: {} | Error: {}", source, response->Status,
                      Excerpt(response->Error));
        } else {
            Log::Warning("[AppsFlyerLoader] {} came without its data", source);
        }
    };
}

} // namespace

void AppsFlyerLoader::Inject(Injector& in) {
    in(_service);
    in(_receiver);
    in(_consentManager);
    in(_consentProvider);
    in(_settings);
    in(_profileManager);
}

SetupAttribute AppsFlyerLoader::Attribute() const {
    return {{SetupID::Marketing}, {SetupID::Profile, SetupID::Consent, SetupID::GDPR}};
}

Task<bool> AppsFlyerLoader::Setup() {
    // Connected before `Start`, so that an answer which arrives during that call is logged too.
    _service->RequestAnswered.Connect(this, ResponseLogger("OnRequestResponse"));
    _service->EventAnswered.Connect(this, ResponseLogger("OnInAppResponse"));
    _service->Start({
        .DevKey = _settings->DevKey,
        .AppID = _settings->AppId,
        .CustomerUserID = _profileManager->UserID(),
        .Debug = false,
        .CollectsConsentFramework = true,
        .Consent = Consent(),
        .Receiver = _receiver,
    });
    _available = true;
    co_return true;
}

// An empty result means that no consent is required here. That differs from a value with both
// flags false, which reports a player who has agreed to neither.
std::optional<Analytics::AdvertConsent> AppsFlyerLoader::Consent() const {
    if (!_consentManager->IsConsentRequired()) {
        return std::nullopt;
    }
    return {{.Personalization = _consentProvider->AppTracking(), .UserData = _consentProvider->HasUserConsent()}};
}

} // namespace Core::AppsFlyer
