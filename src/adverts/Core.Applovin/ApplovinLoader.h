/*
 * Declares the settings, the loader and the installer that tie the mediation service to the game's
 * setup and consent interfaces. The installer loads the settings and binds the loader, whose Setup
 * hands the key to the service; the consent methods then hold no state of their own and ask the
 * service each time.
 */
#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "engine/assets/Asset.h"
#include "engine/injection/Installer.h"
#include "interfaces/Core.Interface.Advert/IAdMediation.h"
#include "interfaces/Core.Interface.Consent/IConsentProvider.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Applovin {

// An asset, loaded by the installer and bound as one shared instance.
class ApplovinSettings final : public Asset {
    ENGINE_TYPE(ApplovinSettings, Asset)

    void Describe(Fields& field) override { field("SDKKey", SDKKey); }

    std::string SDKKey;
};

/// Starts the mediation service on phones, and then passes the game's questions about consent on to it.
class ApplovinLoader final : public Object, public ISetupable, public IConsentProvider {
    ENGINE_TYPE(ApplovinLoader, Object)

    void Inject(Injector& in) override;

    // This step stands for both consent and adverts, and names the profile as what it depends on,
    // because Setup passes the user's ID to the service.
    SetupAttribute Attribute() const override { return {{SetupID::Consent, SetupID::Advert}, {SetupID::Profile}}; }
    Task<bool> Setup() override;

    /// The game never asks for this permission.
    bool AppTracking() const override { return false; }
    bool IsConsentRequired() const override { return _mediation->IsInConsentRegion(); }
    bool HasUserConsent() const override { return _mediation->HasConsent(); }
    void SetUserConsent() override { _mediation->SetConsent(true); }
    void UnsetUserConsent() override { _mediation->SetConsent(false); }
    Task<bool> ShowConsent() override;

private:
    Ref<IProfileManager> _profileManager;
    Ref<ApplovinSettings> _settings;
    Ref<Advert::IAdMediation> _mediation;
};

class ApplovinInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Applovin
