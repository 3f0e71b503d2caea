/*
 * Turns the four HUD stage events into animator triggers, one configurable name for each stage.
 */
#include "ui/Core.UI/Hud/HUDReaction.h"

#include "engine/scene/Entity.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"

namespace Core::UI {

void HUDReaction::Describe(Fields& field) {
    field("_animator", _animator);
    field("_showInitiationTrigger", _showInitiationTrigger);
    field("_showCompletionTrigger", _showCompletionTrigger);
    field("_hideInitiationTrigger", _hideInitiationTrigger);
    field("_hideCompletionTrigger", _hideCompletionTrigger);
}

void HUDReaction::Subscribe(Handlers& on) {
    on(HUDEvent::SHOW_INITIATION, &HUDReaction::OnShowInitiation);
    on(HUDEvent::SHOW_COMPLETION, &HUDReaction::OnShowCompletion);
    on(HUDEvent::HIDE_INITIATION, &HUDReaction::OnHideInitiation);
    on(HUDEvent::HIDE_COMPLETION, &HUDReaction::OnHideCompletion);
}

bool HUDReaction::IsListenerActive() const {
    // The destroyed check comes first, so that Owner() is not asked on a destroyed component.
    // IsListenerKilled is the inverse of this answer.
    return !IsDestroyed() && Owner().IsActiveInHierarchy();
}

void HUDReaction::Fire(std::string_view trigger) {
    // An empty name means no reaction at that stage; the animator is needed only once a name is
    // set.
    if (!trigger.empty()) {
        _animator->SetTrigger(trigger);
    }
}

} // namespace Core::UI
