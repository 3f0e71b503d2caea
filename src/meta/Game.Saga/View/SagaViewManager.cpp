/*
 * Builds the city and the current biome from templates and keeps a price widget over each of the
 * biome's buildings. Initialize comes first, since a biome's view is instantiated under the city
 * view that it stores. After that, FinishBiome takes the widgets away and plays the ending, and
 * CreateNewBiome builds the next view with new widgets. LateTick and Refresh place the widgets
 * again, the first when a camera or the canvas changes, the second when a building is upgraded.
 * The waits share one cancellation source.
 */
#include "meta/Game.Saga/View/SagaViewManager.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/EventSystemContainer.h"

namespace Game::Saga {

namespace {

/// Seconds for the last upgrade to play out.
constexpr double PauseBeforeFinish = 1.5;

} // namespace

void SagaViewManager::Inject(Injector& in) {
    in(_viewConfig);
    in(_sagaManager);
    in(_container);
    in(_uiManager);
    in(_hudManager);
    in(_progressionManager);
    in(_cameraUI, "CameraUI");
    in(_cameraGameplay, "CameraGameplay");
}

void SagaViewManager::Subscribe(Handlers& on) {
    on(BiomeEvent::UPGRADED, &SagaViewManager::OnBiomeUpgraded);
}

// Works by comparison: the values that WidgetPosition depends on are packed into a tuple, and
// nothing moves while it equals the last one.
void SagaViewManager::LateTick() {
    // While a scene ends, its canvas or a camera may already be gone.
    const RectTransform* canvas = _uiManager->GetCanvasTransform(UI::UILayer::UI);
    if (!canvas || !_cameraGameplay || !_cameraUI) {
        return;
    }
    const auto view = std::tuple(_cameraGameplay->Owner().Position(), _cameraGameplay->OrthographicSize(),
                                 _cameraUI->OrthographicSize(), _cameraUI->PixelSize(), canvas->Owner().LocalScale());
    // The exchange stands first, so the view is recorded even when the method then returns.
    // Nothing is lost by that before a biome exists, as CreateUpgradeWidgets places its widgets
    // itself.
    if (std::exchange(_placedFor, view) == view || !_biomeView || _startEnterCoreFlow) {
        return;
    }
    for (const auto& [index, widget] : _upgradeWidgets) {
        const Ref<BuildingStateView>* state = _biomeView->CurrentStates().Find(index);
        if (widget && state && *state) {
            widget->SetPosition(WidgetPosition(**state));
        }
    }
}

Task<> SagaViewManager::Initialize() {
    const auto city = co_await InstantiateAsync(_viewConfig->SagaViewTemplate.Guid(), {}, _cancellation.Token());
    _sagaCityView = city->GetComponent<SagaCityView>();
    co_await CreateBiomeView();
}

Task<> SagaViewManager::EnterCoreFlow() {
    // From here on LateTick and Refresh leave the widgets alone. SetPosition also activates a
    // widget whose building can be upgraded, so it would bring back one that is being hidden.
    _startEnterCoreFlow = true;
    // A local of the coroutine, so it lives until MoveAside has ended.
    const InputBlocker blocker(TypeName);
    _hudManager->Hide().Forget();
    for (const auto& [index, widget] : _upgradeWidgets) {
        widget->Hide().Forget();
    }
    _biomeView->AnimateTruck();
    co_await _sagaCityView->MoveAside(_cancellation.Token());
}

Task<> SagaViewManager::FinishBiome(std::shared_ptr<BiomeSettings> finishingBiomeSettings) {
    _hudManager->Hide().Forget();
    // The map is emptied before the widgets are destroyed, so neither LateTick nor Refresh can
    // find one of them during the pause and the animation.
    for (const auto& [index, widget] : std::exchange(_upgradeWidgets, {})) {
        widget->Owner().Destroy();
    }
    for (const auto& [index, state] : _biomeView->CurrentStates()) {
        state->TurnOffTooltip();
    }
    co_await Delay(PauseBeforeFinish, _cancellation.Token());
    co_await _biomeView->FinishAnimation(finishingBiomeSettings, _cancellation.Token());
}

Task<> SagaViewManager::CreateNewBiome() {
    if (!_hudManager->IsVisible()) {
        _hudManager->Show().Forget();
    }
    _sagaCityView->CompleteBiome();
    return CreateBiomeView();
}

Task<> SagaViewManager::CreateBiomeView() {
    const std::shared_ptr<BiomeModel> biome = _sagaManager->Biome();
    Entity& instance = biome->Settings->View.Load()->Instantiate(&_sagaCityView->BiomeRoot());
    InjectTree(*_container, instance);
    _biomeView = instance.GetComponent<BiomeView>();
    co_await _biomeView->Initialize(biome, _cancellation.Token());
    // With a level ID of 0 the biome stands without widgets; from 1 on it gets them. They are made
    // after the view's Initialize has been awaited, because they are built from its current
    // states.
    if (_progressionManager->GlobalLevelID() >= 1) {
        CreateUpgradeWidgets(*biome->Settings);
    }
}

void SagaViewManager::CreateUpgradeWidgets(const BiomeSettings& settings) {
    for (const auto& [index, state] : _biomeView->CurrentStates()) {
        Entity& instance = settings.UpgradeWidgetView.Load()->Instantiate(&WidgetCanvas());
        // Beneath any window that is open, as the world map is when a new biome is built.
        instance.SetSiblingIndex(0);
        InjectTree(*_container, instance);
        UpgradeWidgetView& widget = Require(instance.GetComponent<UpgradeWidgetView>());
        // The widget has no model yet, so this activates it whatever the building's level.
        // Initialize then turns it off if there is nothing to upgrade.
        widget.SetPosition(WidgetPosition(*state));
        widget.Initialize(Require(state->Model()), _cancellation.Token()).Forget();
        _upgradeWidgets.Set(index, widget);
    }
}

// Goes from the gameplay camera's world to the screen, and from there to the interface camera's
// world. Only x and y are taken from that; z is the canvas's own, which keeps the widget in its
// plane.
Vec3 SagaViewManager::WidgetPosition(const BuildingStateView& view) const {
    const Vec3 onScreen = _cameraGameplay->WorldToScreenPoint(view.WidgetHolder().Position());
    return {Vec2(_cameraUI->ScreenToWorldPoint(onScreen)), WidgetCanvas().Position().z};
}

// Takes the model by value, since the coroutine is not awaited by the event's handler and may
// outlast the event.
Task<> SagaViewManager::Refresh(BuildingModel buildingModel) {
    co_await _biomeView->Refresh(buildingModel, _cancellation.Token());
    // Looked up only after the wait, as FinishBiome may have emptied the map in the meantime.
    const Ref<UpgradeWidgetView>* widget = _upgradeWidgets.Find(buildingModel.Index());
    if (widget && !_startEnterCoreFlow) {
        (*widget)->SetPosition(WidgetPosition(*_biomeView->CurrentStates().at(buildingModel.Index())));
    }
}

} // namespace Game::Saga
