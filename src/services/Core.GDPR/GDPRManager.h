#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "engine/assets/Asset.h"
#include "engine/injection/Installer.h"
#include "interfaces/Core.Interface.Consent/IConsentManager.h"
#include "interfaces/Core.Interface.Consent/IConsentProvider.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "interfaces/Core.Interface.NativePopups/INativePopups.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::GDPR {

class GDPRSettings final : public Asset {
    ENGINE_TYPE(GDPRSettings, Asset)

    void Describe(Fields& field) override { field("Site", Site); }

    /// The makers' web site, without a slash at its end.
    std::string Site;
};

/// Holds the start until the player has accepted data processing, where the region asks for that.
class GDPRManager final : public Object, public ISetupable, public IConsentManager {
    ENGINE_TYPE(GDPRManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;

    bool IsConsentRequired() const override;
    void ShowPrivacy() override;
    void ShowLegal() override;
    void ShowConsent() override { AskAgain().Forget(); }

private:
    Task<> AskAgain();
    /// The game's own dialog, which ends only when the player accepts.
    Task<> AskToAccept();
    Task<> ShowNativePopup();
    Task<> ShowWindow();
    void MarkAccepted();
    void RemoveConsent();

    Ref<GDPRSettings> _settings;
    Ref<IProfileManager> _profileManager;
    Ref<Localization::ILocalizationManager> _localization;
    Ref<UI::WindowManager> _windowManager;
    Ref<INativePopups> _popups;
    Ref<IConsentProvider> _provider;
};

class GDPRInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::GDPR
