/*
 * Starts the mediation service once the profile and settings are injected, runs its consent flow
 * on request, and binds the classes of this module. Setup waits for the start to finish before it
 * reads the user's consent.
 */
#include "adverts/Core.Applovin/ApplovinLoader.h"

#include "adverts/Core.Advert/AdvertRepository.h"
#include "adverts/Core.Applovin/ApplovinAdvertProvider.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Device.h"

namespace Core::Applovin {

void ApplovinLoader::Inject(Injector& in) {
    in(_profileManager);
    in(_settings);
    in(_mediation);
}

Task<bool> ApplovinLoader::Setup() {
    // Other devices count as set up, although the service is never started there.
    if (!Device::Mobile()) {
        co_return true;
    }

    Log::Info("[Applovin] Initialization started");
    // A comma-separated list of ad units: "a,b" turns off two of them, and an empty preference
    // gives an empty list.
    const std::string disabled = Preferences::Current().GetString(Advert::AdvertRepository::KEY);
    co_await _mediation->Start({
        .Key = _settings->SDKKey,
        .UserID = _profileManager->UserID(),
        .ExtraParameters = {{"initialization_delay_ms", "1"}},
        .DoNotSell = false,
        .Verbose = Constants::Admin(),
        .DisabledUnits = disabled.empty() ? std::vector<std::string>() : Split(disabled, ','),
    });
    Log::Info("[Applovin] Initialized, user consent: {}", HasUserConsent());
    co_return true;
}

Task<bool> ApplovinLoader::ShowConsent() {
    // The service returns an error or nothing, so a value here means failure and the result is
    // turned round.
    if (const auto error = co_await _mediation->AskForConsent()) {
        Log::Error("[Applovin] Consent flow failed: {} - {}", error->Code, Excerpt(error->Message));
        co_return false;
    }
    Log::Info("[Applovin] Consent flow succeeded");
    co_return true;
}

void ApplovinInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ApplovinSettings>();
}

void ApplovinInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<ApplovinSettings>("settings/adverts/ApplovinSettings"));
    // Eager, so it is created without waiting for another class to ask for it.
    container.Bind<ApplovinLoader>().WithoutClass().Eager();
    container.Bind<ApplovinAdvertProvider>().WithoutClass();
}

} // namespace Core::Applovin
