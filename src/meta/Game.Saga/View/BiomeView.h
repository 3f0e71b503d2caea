#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Effects/IEffectsManager.h"
#include "meta/Game.Saga/View/BuildingStateView.h"
#include "meta/Game.Saga/View/ViewConfig.h"

namespace Game::Saga {

/// The plot of one building.
class BuildingHolder final : public Component {
    ENGINE_TYPE(BuildingHolder, Component)

    void Describe(Fields& field) override;

    /// Added to the sorting order of whatever stands on it.
    int Order = 0;
    Ref<Entity> EffectContainer;
};

/// A district on screen: one state view on each plot, and the truck.
class BiomeView final : public Component {
    ENGINE_TYPE(BiomeView, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    const std::vector<Ref<BuildingHolder>>& BuildingHolders() const { return _buildingHolders; }
    /// By the building's index.
    const OrderedMap<int, Ref<BuildingStateView>>& CurrentStates() const { return _currentStates; }

    Task<> Initialize(std::shared_ptr<const BiomeModel> model, CancellationToken token);
    /// Shows the building at its level, unless it does already.
    Task<> Refresh(BuildingModel model, CancellationToken token);
    /// Clears the plots, and has all buildings run through their states in waves.
    Task<> FinishAnimation(std::shared_ptr<BiomeSettings> settings, CancellationToken token);
    void AnimateTruck() { _animator->SetTrigger(TRUCK_ACTIVE_TRIGGER); }

private:
    /// One view for each building.
    using Wave = std::vector<Ref<BuildingStateView>>;

    static constexpr std::string_view TRUCK_ACTIVE_TRIGGER = "Active";

    /// It is inactive.
    BuildingStateView& CreateStateView(int buildingIndex, const UpgradableStateConfig& config,
                                       std::optional<BuildingModel> model);
    Task<> SwitchState(Ref<BuildingStateView> oldState, Ref<BuildingStateView> newState, CancellationToken token);
    Task<> Demolish(Ref<BuildingStateView> view, CancellationToken token);
    std::vector<Wave> CreateWaves(const BiomeSettings& settings);
    Task<> PlaySoundAsync(Audio::AudioReference sfx, float delay, CancellationToken token);

    std::vector<Ref<BuildingHolder>> _buildingHolders;
    Ref<Animator> _animator;
    Audio::AudioReference _upgradeSfx;
    /// For each wave, so many seconds after it begins.
    Audio::AudioReference _completeStageSfx;
    float _stageSfxDelay = 0;
    Audio::AudioReference _completeBiomeSfx;

    Ref<Effects::IEffectsManager> _effectsManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<Container> _container;
    Ref<ViewConfig> _viewConfig;
    OrderedMap<int, Ref<BuildingStateView>> _currentStates;
};

} // namespace Game::Saga
