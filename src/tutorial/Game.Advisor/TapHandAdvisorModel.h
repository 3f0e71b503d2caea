/*
 * Describes one tapping hand: target, side, rotation and scale are fixed at construction, while
 * the sorting fields start with no override and may be set afterwards.
 */
#pragma once

#include "fx/Core.Lerp/AnimationTarget.h"
#include "tutorial/Game.Advisor/AdvisorController.h"

namespace Game::Advisor {

/// A hand that taps at its target.
class TapHandAdvisorModel final : public AdvisorModel {
public:
    TapHandAdvisorModel(Lerping::AnimationTargetPtr target, UI::UILayer layer, bool leftHanded, float rotation,
                        float scale)
        : AdvisorModel("templates/advisor/TapHand", layer),
          Target(std::move(target)),
          LeftHanded(leftHanded),
          Rotation(rotation),
          Scale(scale) {}

    // Const, like the three below, so pointing elsewhere takes a new model.
    const Lerping::AnimationTargetPtr Target;
    const bool LeftHanded;
    /// Degrees.
    const float Rotation;
    const float Scale;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    std::string SortingLayer;
};

} // namespace Game::Advisor
