/*
 * Pins an arrow to a named anchor, keeping it transparent from initiation until completion, and
 * moves it again on each late update if its model follows.
 */
#include "tutorial/Game.Advisor/ArrowAdvisor.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::Advisor {

Task<> ArrowAdvisor::ShowInitiation(CancellationToken) {
    Owner().GetOrAddComponent<CanvasGroup>().SetAlpha(0);
    // A missing anchor is only logged: the arrow stays where it is, and one that follows keeps
    // trying.
    if (!MoveToAnchor()) {
        Log::Error("[Advisor] Cannot find anchor {}", Model().Anchor);
    }
    Owner().SetLocalAngle(Model().Rotation);
    return {};
}

Task<> ArrowAdvisor::ShowCompletion(CancellationToken) {
    GetCanvasGroup().SetAlpha(1);
    return {};
}

void ArrowAdvisor::OnLateUpdate() {
    if (HasModel() && Model().Follow) {
        MoveToAnchor();
    }
}

bool ArrowAdvisor::MoveToAnchor() {
    const Entity* anchor = UI::AnchorManager::GetAnchor(Model().Anchor);
    if (anchor) {
        Owner().SetPosition(anchor->Position());
    }
    return anchor != nullptr;
}

} // namespace Game::Advisor
