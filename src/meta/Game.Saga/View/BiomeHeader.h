/*
 * Declares a component that holds two kinds of references: scene parts, which Describe binds by
 * field name, and services, which Inject supplies. Its handlers are private and are reached
 * through Subscribe and Expose.
 */
#pragma once

#include "meta/Game.Saga/SagaManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

namespace Game::Saga {

/// The biome's name and progress on the HUD, between the way to the world map and its reward.
class BiomeHeader final : public Component {
    ENGINE_TYPE(BiomeHeader, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    void OnHudShowInitiation();
    void OnUpgrade(const BiomeEvent& event);
    void ShowCurrentProgress();
    void OnMapClicked();
    void OnRewardClicked();

    // From here to the gift, the names in Describe must stay in step with the scene's data.
    Ref<Localization::LocalizationModule> _biomeNameModule;
    Ref<UI::ProgressBar> _progressBar;
    Ref<Localization::LocalizationModule> _progressLabel;
    Ref<Entity> _giftObject;

    // Asked for its current biome at each use, so a change of biome needs no reset here.
    Ref<SagaManager> _sagaManager;
    std::shared_ptr<SagaSettings> _sagaSettings;
    Ref<UI::TooltipController> _tooltipController;
    Ref<UI::WindowManager> _windowManager;
};

} // namespace Game::Saga
