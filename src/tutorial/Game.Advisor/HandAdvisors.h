#pragma once

#include "engine/animation/Skeleton.h"
#include "tutorial/Game.Advisor/HandAdvisorModels.h"
#include "ui/Core.UI/UIModelComponent.h"

namespace Game::Advisor {

/// A hand whose fingertip is at its entity's origin.
class HandAdvisor : public UI::UIModelComponent {
    ENGINE_TYPE(HandAdvisor, UIModelComponent)

    void Describe(Fields& field) override;

protected:
    void Place(const HandAdvisorModel& model);
    std::shared_ptr<TrackEntry> Play(std::string_view clip);

    Ref<Skeleton> _hand;
};

/// Points with the hand that its model asks for, unless that hand would run past an edge of the safe area, lie over
/// another button or over the words of its target: then it turns to the other side of its fingertip, across or up,
/// points from a side, slides along its target, or comes smaller down to a size that is still seen, so that it stays
/// whole, leaves the other buttons and the target's words in sight and points at the same thing. The ring that its tap
/// leaves round the fingertip comes smaller where it would reach them. Where its target, or what lies round it, moves
/// or changes after that, the hand is placed again against what shows.
class TapHandAdvisor final : public UI::UIComponentOf<TapHandAdvisorModel, HandAdvisor> {
    ENGINE_TYPE(TapHandAdvisor, HandAdvisor)

    void Describe(Fields& field) override;

private:
    /// In screen pixels, what the hand is placed against: the safe area, the point it is put at, the button that it
    /// points at there, and that button's words, by what they say and the room they are laid out in.
    struct Standing {
        Rect Safe;
        Vec2 Anchor{0};
        std::optional<Rect> Target;
        std::vector<std::tuple<std::string, float, float, float>> Words;
        bool operator==(const Standing& other) const;
    };
    /// In screen pixels, all that the glove covers through one tap: round its rectangle, and round each part of its
    /// drawn shape.
    struct Sweep {
        Rect Bounds;
        std::vector<Rect> Parts;
        Sweep Moved(Vec2 by) const;
    };
    struct Placed {
        Standing Against;
        Sweep Reach;
        /// In square pixels, how much of the target's words it covers, where no place is clear.
        float Covered = 0;
        /// In square pixels, how much of the other buttons in sight it covers, looked at as it is looked at again.
        float SeenOthers = 0;
    };

    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    void OnLateUpdate() override;
    void PlaceAtTarget();
    void KeepInsideSafeArea();
    Standing StandingNow() const;
    /// Whether the hand still stands against what it was placed against, and covers no more of its target's words than
    /// it did then.
    bool StandsAsPlaced();
    /// In screen pixels, all that the glove covers through one tap, at its present size and turn.
    Sweep Reach();
    /// In screen pixels, all that the glove could cover at its present size, in any turn, slid along its target.
    Rect Reachable(Vec2 fingertip);

    /// Keeps the ring that a tap leaves round the fingertip within this many screen pixels of it, at most its own size.
    void FitRipple(float room);

    /// In screen pixels, how many the glove's own units make at its present size and turn.
    float GlovePixelsPerUnit() const;
    /// Sets the glove's picture inside its dark rim: as wide as it was made, and never narrower than
    /// `LeastShadePixels` on the screen, so that a small glove still stands apart from a light picture under it.
    void FitShade();

    static constexpr float LeastShadePixels = 3;
    /// The least share of its size that the hand comes to as it makes room: smaller, a player hardly sees it.
    static constexpr float LeastSize = 0.42f;

    Ref<RectTransform> _glove;
    /// The glove's own picture, over its dark rim: copies of it, drawn dark, each moved out to a side.
    Ref<RectTransform> _picture;
    Ref<RectTransform> _shade;
    Ref<RectTransform> _ripple;
    /// Where the glove's picture draws, on a grid laid over it: a row of cells a line, the top row first, '#' where
    /// any of the picture is drawn in the cell.
    std::vector<std::string> _shape;
    /// The rim's width in the glove's units, as it was made.
    std::optional<float> _shadeMargin;
    /// The ring's size as it was made, before it was fitted to any room.
    std::optional<Vec2> _rippleSize;
    std::optional<Placed> _placed;
    std::shared_ptr<TrackEntry> _tap;
};

class SwipeHandAdvisor final : public UI::UIComponentOf<SwipeHandAdvisorModel, HandAdvisor> {
    ENGINE_TYPE(SwipeHandAdvisor, HandAdvisor)

private:
    Task<> ShowInitiation(CancellationToken token) override;
};

/// Hides itself when its gesture is over.
class ReplayHandAdvisor : public HandAdvisor {
    ENGINE_TYPE(ReplayHandAdvisor, HandAdvisor)

    void Describe(Fields& field) override;

private:
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideLater(std::shared_ptr<UI::UIModel> model);

    /// Seconds.
    float _animationTime = 0;
};

class ReplayTapHandAdvisor final : public UI::UIComponentOf<ReplayTapHandAdvisorModel, ReplayHandAdvisor> {
    ENGINE_TYPE(ReplayTapHandAdvisor, ReplayHandAdvisor)

private:
    Task<> ShowInitiation(CancellationToken token) override;
};

class ReplaySwipeHandAdvisor final : public UI::UIComponentOf<ReplaySwipeHandAdvisorModel, ReplayHandAdvisor> {
    ENGINE_TYPE(ReplaySwipeHandAdvisor, ReplayHandAdvisor)

private:
    Task<> ShowInitiation(CancellationToken token) override;
};

} // namespace Game::Advisor
