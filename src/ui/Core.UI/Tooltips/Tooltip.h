#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/Tooltips/TooltipModel.h"
#include "ui/Core.UI/UIModelComponent.h"

namespace Core::UI {

class GivesWay;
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
    /// What it speaks of beyond its target, if anything.
    const Entity* Subject() const { return HasModel() ? Model().Parameters.Subject.Get() : nullptr; }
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
    /// Stands the bubble on that side of its target, its arrow in the middle of the target's edge.
    void Place(Vec2 direction);
    /// The room that the bubble keeps to on the screen: its own rectangle, but for what a notch or the advert banner
    /// takes, in pixels.
    Rect Room() const;
    /// The room that the bubble's own rectangle keeps to: `room`, and beyond it the bubble's empty margins on the
    /// edges that hold no arrow, so that what it draws keeps to `room`, `_edge` in from it.
    Rect ForTheBubble(const Rect& room) const;
    /// On the screen, where a button draws at the largest that a looping animation, such as a breath, swells it to:
    /// so it is kept clear of, whenever it is looked at.
    static Rect Fullest(const Entity& button);
    /// Slides the bubble into `Room()`, then keeps it clear of buttons.
    void KeepOnScreen();
    /// Keeps the bubble off the buttons that a tap would reach under it, off the pictures that the player reads, and
    /// off the live areas that a drag would reach, since a tooltip hides nothing that the player may touch or looks to,
    /// and by what it speaks of: first along the target's edge on its own side, then beside the target and then on its
    /// far side, as near as it can while its arrow still touches the target, at its own width, then narrower, then
    /// wider, then narrower still; where none is clear of a row that gives way, so again over such rows, which step
    /// aside while it shows; where no such place keeps off a live area too, it keeps off buttons alone, on as few lines
    /// as it can; else stood off from the target by no more than its arrow's length, the arrow reaching back to it
    /// where the way crosses no button; else by its target where it covers the least. Its arrow always touches its
    /// target.
    void KeepClearOfButtons();
    /// The screen rectangles of those buttons, but for its target's and those of what it speaks of, of the pictures
    /// kept in sight, and of the parts of live areas that its paper would lie over where no interface covers them.
    std::vector<Rect> LivePartsUnder(const Rect& bubble) const;
    /// On the screen, each bubble below is kept within `area`.
    static Rect InView(const Rect& area, const Rect& bubble);
    /// How far from the bubble's middle along its edge the arrow may go, in pixels.
    float ArrowReach(const Rect& bubble) const;
    Rect TargetOnScreen(const Camera& camera) const;
    /// A place of the bubble on the screen that covers some of what it must not, and how much, in square pixels.
    struct Covering {
        float Area = 0;
        std::optional<Rect> Bubble;
    };
    /// The nearest place, from where it stands, that it can slide to along the target's edge, clear of buttons; and
    /// `least`, where none is clear, the place along it that covers the least of them.
    std::optional<Rect> AlongTheTarget(const Camera& camera, const Rect& room, const Rect& placed,
                                       Covering& least) const;
    /// Stepped off its target past the buttons in its way.
    std::optional<Rect> OffTheTarget(const Rect& room, const Rect& start) const;
    /// Where on the target's edge an arrow from the bubble can reach over no button, nearest the target's middle.
    std::optional<Vec2> FreeWayBack(const Camera& camera, const Rect& bubble) const;
    void PlaceArrow();
    Task<> FadeTo(float alpha, CancellationToken token);
    Task<> AnimateContents(Task<> (ITooltipContent::*animation)()) const;

    Ref<RectTransform> _root;
    /// What the bubble draws of itself, its arrows aside.
    Ref<RectTransform> _paper;
    Audio::AudioReference _soundShow{"audio/ui/tooltip"};
    Ref<Entity> _arrowLeft;
    Ref<Entity> _arrowTop;
    Ref<Entity> _arrowRight;
    Ref<Entity> _arrowBottom;
    /// How near an arrow may come to the ends of its parent, along which it slides.
    float _arrowOffset = 50;
    /// The narrowest that the bubble is made to keep clear of buttons by its target, arrows' room included.
    float _narrowest = 560;
    /// How near the paper may come to the edges of its room.
    float _edge = 12;
    float _duration = 0.35f;
    Ref<UIModuleInjector> _injector;
    Ref<LayoutElementConstraint> _constraint;
    Ref<Audio::IAudioManager> _audioManager;

    Ref<Entity> _arrow;
    int _slidingAxis = 0;
    /// The middle of the target's edge on the bubble's side.
    std::optional<Vec3> _position;
    /// The point of the target's edge that the arrow touches.
    std::optional<Vec3> _tip;
    /// Whether the bubble stands off from its target, its arrow reaching back to `_tip`.
    bool _reachesBack = false;
    /// Whether it keeps off live areas as well as buttons: not where no place by its target does.
    bool _keepOffAreas = true;
    /// Whether it may lie over a row that gives way, where no place keeps clear of it; and the rows that give way to
    /// it.
    bool _overRowsThatGiveWay = false;
    std::vector<Ref<GivesWay>> _givenWay;
    /// The rows that give way under it take their taps back.
    void TakeBackRows();
    /// From the target towards the bubble: as it is asked for, and the nearer side beside the target.
    Vec2 _natural{0, 1};
    Vec2 _beside{1, 0};
    /// Where no clear place was found, and it stays where it covers the least: on the screen, its target, the screen
    /// and the bubble as it was left.
    struct Covered {
        Rect Target;
        Rect Area;
        Rect Bubble;
    };
    std::optional<Covered> _coveringFor;
    /// The arrows' size as they were made.
    std::optional<Vec2> _arrowSize;
};

} // namespace Core::UI
