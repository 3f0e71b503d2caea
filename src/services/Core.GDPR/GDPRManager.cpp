/*
 * Decides at the start whether the player must still accept data processing, and shows the dialog
 * if so. The saved profile state is asked first, then the optional consent provider, and last the
 * game's own dialog. An acceptance is passed to the provider and saved in the profile. The same
 * dialog serves when the player opens the consent question again later.
 */
#include "services/Core.GDPR/GDPRManager.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Device.h"
#include "services/Core.GDPR/GDPRProfile.h"
#include "services/Core.GDPR/GDPRWindow.h"

namespace Core::GDPR {

void GDPRManager::Inject(Injector& in) {
    in(_settings);
    in(_profileManager);
    in(_localization);
    in(_windowManager);
    in(_popups);
    // May stay empty, which is why each use of the provider is guarded.
    in.Optional(_provider);
}

void GDPRManager::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::CLEANUP, &GDPRManager::RemoveConsent);
}

SetupAttribute GDPRManager::Attribute() const {
    return {{SetupID::GDPR}, {SetupID::Profile, SetupID::Consent, SetupID::Localization}};
}

Task<bool> GDPRManager::Setup() {
    const ConsentState state = _profileManager->Get<GDPRProfile>()->State();
    const bool settled = state == ConsentState::DoesNotApply || state == ConsentState::Accepted;
    // When the provider requires no consent, the profile is left unmarked, so the next start asks
    // the provider again. Without a provider, only a settled profile skips the dialog.
    if (settled || (_provider && !_provider->IsConsentRequired())) {
        co_return true;
    }
    // A consent that the provider already holds is enough: the dialog is skipped and the profile
    // is just marked.
    if (!_provider || !_provider->HasUserConsent()) {
        co_await AskToAccept();
    }
    MarkAccepted();
    co_return true;
}

bool GDPRManager::IsConsentRequired() const {
    // Narrower than the test in `Setup`: the answer is false on devices that are not mobile and
    // whenever there is no provider.
    return Device::Mobile() && _provider && _provider->IsConsentRequired();
}

void GDPRManager::ShowPrivacy() {
    Platform::Current().OpenUrl(_settings->Site + "/privacy/");
}

void GDPRManager::ShowLegal() {
    Platform::Current().OpenUrl(_settings->Site + "/terms-of-service/");
}

Task<> GDPRManager::AskAgain() {
    // The provider keeps the answer to its own dialog, which may be a refusal.
    const bool answered = _provider && _provider->IsConsentRequired() && co_await _provider->ShowConsent();
    // `answered` is false without a provider, when it requires no consent, or when `ShowConsent`
    // yields false. In each case the game's own dialog takes over.
    if (!answered) {
        co_await AskToAccept();
    }
    MarkAccepted();
}

Task<> GDPRManager::AskToAccept() {
    // Both branches return only after an acceptance, so the provider can be told of the consent
    // without looking at a result.
    co_await (Device::WindowsUniversal() || Device::WebGL() ? ShowWindow() : ShowNativePopup());
    if (_provider) {
        _provider->SetUserConsent();
    }
}

Task<> GDPRManager::ShowNativePopup() {
    constexpr int TermsButton = 0;
    while (true) {
        Log::Info("[Consent] Native - Show Window");
        // The result is the index of the pressed button in this list: 0 opens the terms, 1
        // accepts. Changing the order means changing `TermsButton`.
        const std::optional<int> button = co_await _popups->Show(
            _localization->Localize("customgdpr.header"), _localization->Localize("customgdpr.text"),
            {_localization->Localize("customgdpr.hyperlink.tou"), _localization->Localize("customgdpr.btn")});
        // An empty result is a dismissal. Like the terms button, it leads round the loop and shows
        // the pop-up again.
        if (!button) {
            Log::Info("[Consent] Native - Dismiss");
        } else if (button == TermsButton) {
            Log::Info("[Consent] Native - Show Privacy");
            ShowLegal();
        } else {
            Log::Info("[Consent] Native - Accept");
            co_return;
        }
    }
}

Task<> GDPRManager::ShowWindow() {
    Log::Info("[Consent] Ingame - Show Window");
    // The returned task belongs to the window's model and ends when `GDPRWindow::Accept` completes
    // it, not when the window has finished hiding.
    return _windowManager->Show<GDPRWindowModel>()->Completion.GetTask();
}

void GDPRManager::MarkAccepted() {
    _profileManager->Get<GDPRProfile>()->SetState(ConsentState::Accepted);
}

// Withdraws the consent held by the provider only; the state in the profile is not touched here.
void GDPRManager::RemoveConsent() {
    if (_provider) {
        _provider->UnsetUserConsent();
    }
}

void GDPRInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<GDPRSettings, GDPRWindow>();
    types.AddPolymorphs<GDPRProfile>();
}

void GDPRInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<GDPRSettings>("settings/services/GDPRSettings"));
    container.Bind<GDPRManager>().WithoutClass().Eager();
}

} // namespace Core::GDPR
