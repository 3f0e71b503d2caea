#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/Game.Saga/SagaManager.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

namespace Game::Saga {

/// A building in one of its states. The biome's main building answers a tap with a word about the pawnshop.
class BuildingStateView final : public Component, public IEventListener, public IPointerClickHandler {
    ENGINE_TYPE(BuildingStateView, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    bool IsListenerActive() const override { return Owner().IsActiveInHierarchy(); }
    bool IsListenerKilled() const override { return false; }
    void OnPointerClick(const PointerEvent&) override;

    /// `order` is added to the sorting order of its sprites.
    void Initialize(std::optional<BuildingModel> model, int order);
    /// The views of the finish animation have none.
    const std::optional<BuildingModel>& Model() const { return _model; }
    /// The point over which its upgrade widget stands.
    Entity& WidgetHolder() const { return *_widgetHolder; }
    bool IsClickable() const;
    void TurnOffTooltip() { _tooltipIsAvailable = false; }

    Task<> Show(CancellationToken token);
    /// Ends when the next state may come, which is a little before this one has gone.
    Task<> Hide(CancellationToken token);
    Task<> ShowFast(CancellationToken token) { return Appear(_showFastDelay, token); }
    Task<> HideFast(CancellationToken token);

private:
    Task<> Appear(float seconds, CancellationToken token);
    Task<> DeactivateAfter(float seconds, CancellationToken token);
    void Trigger(std::string_view trigger) const;
    void OnWindowShowInitiation() { ++_windowShown; }
    void OnWindowHideCompletion();

    Ref<Entity> _widgetHolder;
    // Seconds.
    float _showDelay = 0.3f;
    float _beforeHideReleaseDelay = 0.3f;
    float _hideDelay = 0.3f;
    float _showFastDelay = 0.1f;
    float _hideFastDelay = 0.1f;
    Ref<Animator> _animator;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    bool _mainBuilding = false;
    Vec3 _mainBuildingTooltipOffset;

    Ref<UI::TooltipController> _tooltipController;
    Ref<SagaManager> _sagaManager;
    std::optional<BuildingModel> _model;
    Ref<Entity> _mainBuildingTooltipHolder;
    int _windowShown = 0;
    bool _tooltipIsAvailable = false;
};

} // namespace Game::Saga
