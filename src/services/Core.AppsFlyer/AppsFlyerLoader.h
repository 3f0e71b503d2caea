/*
 * Declares the setup step that gathers settings, profile, consent and the conversion receiver for
 * the attribution service. Injection must come before `Setup`, which uses the references without
 * checking them.
 */
#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Consent/IConsentManager.h"
#include "interfaces/Core.Interface.Consent/IConsentProvider.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Core.AppsFlyer/AppsFlyerAttributionManager.h"
#include "services/Core.AppsFlyer/AppsFlyerSettings.h"

namespace Core::AppsFlyer {

/// Starts the attribution service once the question of consent is settled, and tells it the answer.
class AppsFlyerLoader final : public Object, public ISetupable {
    ENGINE_TYPE(AppsFlyerLoader, Object)

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;

    // False until `Setup` has returned from `Start`. It tells that the service was started, not
    // that a request was answered.
    bool Available() const { return _available; }

private:
    // Read once, while `Setup` builds the start parameters; a later change of consent does not
    // pass through here.
    std::optional<Analytics::AdvertConsent> Consent() const;

    Ref<Attribution::IAttributionService> _service;
    Ref<AppsFlyerAttributionManager> _receiver;
    Ref<IConsentManager> _consentManager;
    Ref<IConsentProvider> _consentProvider;
    Ref<AppsFlyerSettings> _settings;
    Ref<IProfileManager> _profileManager;
    bool _available = false;
};

} // namespace Core::AppsFlyer
