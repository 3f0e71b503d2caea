/*
 * Holds what a guiding hand needs in order to be shown. Each final model fixes its template's
 * address and passes target and layer up to the shared base, while its own fields tell how the
 * hand is turned or which way it swipes. Of the fields declared here, only those for sorting can
 * be set after construction.
 */
#pragma once

#include "fx/Core.Lerp/AnimationTarget.h"
#include "tutorial/Game.Advisor/AdvisorController.h"

namespace Game::Advisor {

// The order matters: the value is used as an index into a list of clips, so `Left`, which is 2,
// picks "swap_left".
enum class SwipeDirection { Up, Down, Left, Right };

class HandAdvisorModel : public AdvisorModel {
public:
    /// Read when the hand appears, and again when what it stands against changes.
    const Lerping::AnimationTargetPtr Target;
    bool OverrideSorting = false;
    // Handed to the canvas even when `OverrideSorting` is false.
    int SortingOrder = 0;
    /// Counts only together with `OverrideSorting`.
    std::string SortingLayer;

protected:
    HandAdvisorModel(std::string address, Lerping::AnimationTargetPtr target, UI::UILayer layer)
        : AdvisorModel(std::move(address), layer), Target(std::move(target)) {}
};

class TapHandAdvisorModel final : public HandAdvisorModel {
public:
    TapHandAdvisorModel(Lerping::AnimationTargetPtr target, UI::UILayer layer, bool leftHanded, float rotation,
                        float scale)
        : HandAdvisorModel("templates/advisor/TapHand", std::move(target), layer),
          LeftHanded(leftHanded),
          Rotation(rotation),
          Scale(scale) {}

    // Mirrors the hand through a negative horizontal scale.
    const bool LeftHanded;
    /// Degrees.
    const float Rotation;
    // The scale asked for. The hand may come out smaller, to stay inside the safe area and leave
    // buttons and words in sight.
    const float Scale;
};

class SwipeHandAdvisorModel final : public HandAdvisorModel {
public:
    SwipeHandAdvisorModel(Lerping::AnimationTargetPtr target, SwipeDirection direction, UI::UILayer layer,
                          bool leftHanded)
        : HandAdvisorModel("templates/advisor/SwipeHand", std::move(target), layer),
          Direction(direction),
          LeftHanded(leftHanded) {}

    const SwipeDirection Direction;
    const bool LeftHanded;
};

/// Taps once, and hides itself.
class ReplayTapHandAdvisorModel final : public HandAdvisorModel {
public:
    ReplayTapHandAdvisorModel(Lerping::AnimationTargetPtr target, UI::UILayer layer)
        : HandAdvisorModel("templates/advisor/ReplayTapHand", std::move(target), layer) {}
};

/// Swipes once, and hides itself.
class ReplaySwipeHandAdvisorModel final : public HandAdvisorModel {
public:
    ReplaySwipeHandAdvisorModel(Lerping::AnimationTargetPtr source, SwipeDirection direction, UI::UILayer layer)
        : HandAdvisorModel("templates/advisor/ReplaySwipeHand", std::move(source), layer), Direction(direction) {}

    const SwipeDirection Direction;
};

} // namespace Game::Advisor
