#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/Tooltips/TooltipModel.h"
#include "ui/Core.UI/UIModelComponent.h"

namespace Core::UI {

class ITooltipContent;
class LayoutElementConstraint;
class UIModuleInjector;

/// Stands its bubble beside the target, and then slides it into its own rectangle while the arrow stays on the target.
class Tooltip final : public UIComponentOf<TooltipModel> {
    ENGINE_TYPE(Tooltip, UIComponentOf<TooltipModel>)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// The bubble.
    RectTransform& Root() const { return *_root; }
    /// What the bubble points at, while it shows.
    const Entity* Target() const { return HasModel() ? Model().Parameters.Target.Get() : nullptr; }
    void OnClick();

private:
    Task<> OnInitialize() override;
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    Task<> HideCompletion(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Place();
    void KeepOnScreen();
    /// Slides the bubble on from its target, past the buttons that a tap would reach under it, as far as the screen
    /// allows: a tooltip hides nothing that the player may tap.
    void KeepClearOfButtons();
    /// The screen rectangles of those buttons, but for its target's.
    std::vector<Rect> LiveButtonsUnder(const Rect& bubble) const;
    void PlaceArrow();
    Task<> FadeTo(float alpha, CancellationToken token);
    Task<> AnimateContents(Task<> (ITooltipContent::*animation)()) const;

    Ref<RectTransform> _root;
    Audio::AudioReference _soundShow{"audio/ui/tooltip"};
    Ref<Entity> _arrowLeft;
    Ref<Entity> _arrowTop;
    Ref<Entity> _arrowRight;
    Ref<Entity> _arrowBottom;
    /// How near an arrow may come to the ends of its parent, along which it slides.
    float _arrowOffset = 50;
    float _duration = 0.35f;
    Ref<UIModuleInjector> _injector;
    Ref<LayoutElementConstraint> _constraint;
    Ref<Audio::IAudioManager> _audioManager;

    Ref<Entity> _arrow;
    int _slidingAxis = 0;
    /// The point of the target's edge that the arrow touches.
    std::optional<Vec3> _position;
};

} // namespace Core::UI
