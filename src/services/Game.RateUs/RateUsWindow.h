/*
 * Pairs the rating window with a model that carries its template and the source of the request, so
 * the same window serves triggers and the cheat panel.
 */
#pragma once

#include "foundation/Core.Common/StoreConfig.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Game.RateUs/RateUsSettings.h"
#include "services/Game.RateUs/RateUsTracker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::RateUs {

class RateUsWindowModel final : public UI::WindowModel {
public:
    RateUsWindowModel(const TemplateReference& window, std::string source)
        : WindowModel(window.Guid()), Source(std::move(source)) {}

    /// The trigger's id, or "admin".
    const std::string Source;
};

class RateUsWindow final : public UI::WindowOf<RateUsWindowModel> {
    ENGINE_TYPE(RateUsWindow, UI::WindowOf<RateUsWindowModel>)

    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> ShowCompletion(CancellationToken token) override;
    // Left empty on purpose of the override: a tap beside the window does not close it, so it is
    // not reported as a refusal.
    void OnVeilClick() override {}
    void OnCloseClick() override;
    void Rate();

    Ref<StoreConfig> _storeConfig;
    Ref<RateUsTracker> _tracker;
    Ref<UI::WindowManager> _windowManager;
    Ref<IProfileManager> _profileManager;
    // Read on closing, to see whether a tech support template is configured.
    Ref<RateUsSettings> _settings;
};

} // namespace Game::RateUs
