#pragma once

#include "interfaces/Core.Interface.Consent/IConsentManager.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core::GDPR {

class GDPRWindowModel final : public UI::WindowModel {
public:
    GDPRWindowModel() : WindowModel("templates/services/GDPRWindow", UI::UILayer::Overlay) {}

    /// Ends when the player accepts.
    const CompletionSource<> Completion;
};

/// The consent dialog of platforms without native pop-ups. It can only be accepted.
class GDPRWindow final : public UI::WindowOf<GDPRWindowModel> {
    ENGINE_TYPE(GDPRWindow, UI::WindowOf<GDPRWindowModel>)

    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    void OnBackButton() override {}
    void OnVeilClick() override {}
    void OnCloseClick() override {}

    void ShowPrivacy();
    void ShowLegal();
    void Accept();

    Ref<IConsentManager> _consentManager;
};

} // namespace Core::GDPR
