/*
 * Keeps one state view for each building in `_currentStates`, replaces it when the building's
 * level changes, and plays the closing show of a finished biome. Refresh is the single way into
 * that map: it builds the new view inactive, records it, and then either switches over from the
 * old one or simply activates it. FinishAnimation first demolishes the recorded views and then
 * builds its own, which have no model and stay out of the map. A building's index picks its plot
 * from `_buildingHolders`, so the order of that list matters.
 */
#include "meta/Game.Saga/View/BiomeView.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"

namespace Game::Saga {

namespace {

// Seconds, in the finish animation.
constexpr double DemolitionTime = 0.5;
constexpr double PauseBeforeWaves = 0.24;
constexpr double WaveOnScreen = 0.1;
constexpr double PauseAfterWaves = 0.7;

// Collects the tasks of all views before it waits, so a wave lasts as long as its slowest view,
// not as the sum of them. No entry may be null.
Task<> Together(const std::vector<Ref<BuildingStateView>>& views, Task<> (BuildingStateView::*step)(CancellationToken),
                const CancellationToken& token) {
    std::vector<Task<>> steps;
    for (const Ref<BuildingStateView>& view : views) {
        steps.push_back(((*view).*step)(token));
    }
    return WhenAll(std::move(steps));
}

} // namespace

void BuildingHolder::Describe(Fields& field) {
    field("_order", Order);
    field("_effectContainer", EffectContainer);
}

void BiomeView::Describe(Fields& field) {
    field("_buildingHolders", _buildingHolders);
    field("_animator", _animator);
    field("_upgradeSfx", _upgradeSfx);
    field("_completeStageSfx", _completeStageSfx);
    field("_stageSfxDelay", _stageSfxDelay);
    field("_completeBiomeSfx", _completeBiomeSfx);
}

void BiomeView::Inject(Injector& in) {
    in(_effectsManager);
    in(_audioManager);
    in(_container);
    in(_viewConfig);
}

Task<> BiomeView::Initialize(std::shared_ptr<const BiomeModel> model, CancellationToken token) {
    // Drops a trigger that AnimateTruck set and the animator has not used yet, so that it does not
    // start the truck later.
    _animator->ResetTrigger(TRUCK_ACTIVE_TRIGGER);
    // One after another: a plot that is still empty is filled at once, but one whose level has
    // changed holds up the next until its switch is over.
    for (const BuildingModel& building : model->Buildings()) {
        co_await Refresh(building, token);
    }
}

Task<> BiomeView::Refresh(BuildingModel model, CancellationToken token) {
    // The recorded view always has a model, since Refresh is what creates it; the views without
    // one never get into the map.
    const Ref<BuildingStateView> current = _currentStates[model.Index()];
    if (current && Require(current->Model()).Level() == model.Level()) {
        co_return;
    }
    const Ref<BuildingStateView> next = CreateStateView(model.Index(), model.GetStateConfig(), model);
    // Recorded before the switch is awaited, so a Refresh to the same level that comes in
    // meanwhile finds the new view and returns, rather than building a second one.
    _currentStates.Set(model.Index(), next);
    if (current) {
        co_await SwitchState(current, next, token);
    } else {
        next->Owner().SetActive(true);
    }
}

Task<> BiomeView::FinishAnimation(std::shared_ptr<BiomeSettings> settings, CancellationToken token) {
    std::vector<Task<>> demolitions;
    for (const auto& [index, view] : _currentStates) {
        demolitions.push_back(Demolish(view, token));
    }
    co_await WhenAll(std::move(demolitions));

    const std::vector<Wave> waves = CreateWaves(*settings);
    co_await Delay(PauseBeforeWaves, token);
    for (const Wave& wave : waves) {
        PlaySoundAsync(_completeStageSfx, _stageSfxDelay, token).Forget();
        co_await Together(wave, &BuildingStateView::ShowFast, token);
        co_await Delay(WaveOnScreen, token);
        // Compares addresses, which works because the loop takes each wave by reference. The last
        // wave is not hidden, so the buildings stay in their final state.
        if (&wave != &waves.back()) {
            co_await Together(wave, &BuildingStateView::HideFast, token);
        }
    }
    _audioManager->PlaySound(_completeBiomeSfx, token);
    co_await Delay(PauseAfterWaves, token);
}

BuildingStateView& BiomeView::CreateStateView(int buildingIndex, const UpgradableStateConfig& config,
                                              std::optional<BuildingModel> model) {
    const BuildingHolder& holder = *At(_buildingHolders, buildingIndex);
    // Created inactive so that injection and Initialize come before its first activation, which is
    // left to the caller.
    Entity& instance = config.View.Load()->InstantiateInactive(&holder.Owner());
    InjectTree(*_container, instance);
    BuildingStateView& view = Require(instance.GetComponent<BuildingStateView>());
    view.Initialize(std::move(model), holder.Order);
    return view;
}

Task<> BiomeView::SwitchState(Ref<BuildingStateView> oldState, Ref<BuildingStateView> newState,
                              CancellationToken token) {
    co_await NextFrame(token);
    const BuildingHolder& holder = *At(_buildingHolders, Require(oldState->Model()).Index());
    _effectsManager->Play(_viewConfig->UpgradeEffect, *holder.EffectContainer, true, token);
    _audioManager->PlaySound(_upgradeSfx);
    // Hide returns before the old view is gone, so the two overlap. With the default delays, the
    // new one starts to appear after 0.3 seconds and the old one is deactivated after 0.6.
    co_await oldState->Hide(token);
    co_await newState->Show(token);
}

Task<> BiomeView::Demolish(Ref<BuildingStateView> view, CancellationToken token) {
    co_await view->Hide(token);
    // Hide leaves its deactivation running, and this pause lets it finish before the entity is
    // destroyed. With the default delays, it is deactivated 0.3 seconds into the pause and
    // destroyed at 0.5.
    co_await Delay(DemolitionTime, token);
    view->Owner().Destroy();
}

std::vector<BiomeView::Wave> BiomeView::CreateWaves(const BiomeSettings& settings) {
    const std::vector<UpgradableEntityConfig>& buildings = settings.UpgradableEntities;
    std::vector<Wave> waves;
    // Makes as many waves as the longest list of states. Buildings A with three states and B with
    // one give A0 B0, A1 B0, A2 B0: three waves out of four views, where B0 is hidden and shown
    // again each time. No buildings give no waves.
    for (int state = 0; std::ranges::any_of(buildings, [&](const auto& each) { return state < each.Count(); });
         ++state) {
        // A building that has run out of states repeats its last.
        Wave wave = waves.empty() ? Wave(buildings.size()) : waves.back();
        for (int index = 0; index < std::ssize(buildings); ++index) {
            if (const UpgradableEntityConfig& building = At(buildings, index); state < building.Count()) {
                At(wave, index) = CreateStateView(index, building[state], std::nullopt);
            }
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}

Task<> BiomeView::PlaySoundAsync(Audio::AudioReference sfx, float delay, CancellationToken token) {
    co_await Delay(delay, token);
    _audioManager->PlaySound(sfx, token);
}

} // namespace Game::Saga
