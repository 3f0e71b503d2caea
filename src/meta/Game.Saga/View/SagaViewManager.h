#pragma once

#include "engine/render/Camera.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "meta/Game.Saga/View/SagaCityView.h"
#include "meta/Game.Saga/View/UpgradeWidgetView.h"

namespace Game::Saga {

/// Builds and drives what the player sees of the city. It keeps no game state of its own.
class SagaViewManager final : public Object, public ILateTickable, public IDisposable {
    ENGINE_TYPE(SagaViewManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    /// Stops every wait and move, its views' too.
    void Dispose() override { _cancellation.Cancel(); }
    /// Puts the widgets back over their buildings when a camera has changed its view, as for a banner or a new shape
    /// of screen.
    void LateTick() override;

    BiomeView& GetBiomeView() const { return *_biomeView; }
    /// By the building's index. There are none before the first level is won.
    const OrderedMap<int, Ref<UpgradeWidgetView>>& UpgradeWidgets() const { return _upgradeWidgets; }

    Task<> Initialize();
    /// Clears the screen, and moves the city aside for a level.
    Task<> EnterCoreFlow();
    Task<> FinishBiome(std::shared_ptr<BiomeSettings> finishingBiomeSettings);
    /// Replaces the finished biome's view by the current one's.
    Task<> CreateNewBiome();

private:
    Task<> CreateBiomeView();
    void CreateUpgradeWidgets(const BiomeSettings& settings);
    /// Where, on the interface's canvas, the widget of this view belongs.
    Vec3 WidgetPosition(const BuildingStateView& view) const;
    Entity& WidgetCanvas() const { return Require(_uiManager->GetCanvasTransform(UI::UILayer::UI)).Owner(); }
    void OnBiomeUpgraded(const BiomeEvent& event) { Refresh(Require(event.UpdatedBuilding)).Forget(); }
    Task<> Refresh(BuildingModel buildingModel);

    Ref<ViewConfig> _viewConfig;
    Ref<SagaManager> _sagaManager;
    Ref<Container> _container;
    Ref<UI::IUIManager> _uiManager;
    Ref<UI::IHUDManager> _hudManager;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Camera> _cameraUI;
    Ref<Camera> _cameraGameplay;

    Ref<SagaCityView> _sagaCityView;
    Ref<BiomeView> _biomeView;
    OrderedMap<int, Ref<UpgradeWidgetView>> _upgradeWidgets;
    CancellationSource _cancellation;
    bool _startEnterCoreFlow = false;
    /// The views of the cameras, and the scale of the canvas, for which the widgets were last placed.
    std::tuple<Vec3, float, float, Vec2, Vec3> _placedFor;
};

} // namespace Game::Saga
