#pragma once

#include "tutorial/Game.Advisor/AdvisorController.h"
#include "ui/Core.UI/UIModelComponent.h"

namespace Game::Advisor {

class ArrowAdvisorModel final : public AdvisorModel {
public:
    ArrowAdvisorModel(std::string anchor, float rotation, bool follow)
        : AdvisorModel("templates/advisor/Arrow"), Anchor(std::move(anchor)), Rotation(rotation), Follow(follow) {}

    const std::string Anchor;
    /// Degrees; at 0 it points down.
    const float Rotation;
    const bool Follow;
};

/// An arrow that is pinned to a named anchor.
class ArrowAdvisor final : public UI::UIComponentOf<ArrowAdvisorModel> {
    ENGINE_TYPE(ArrowAdvisor, UIModelComponent)

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    void OnLateUpdate() override;
    bool MoveToAnchor();
};

} // namespace Game::Advisor
