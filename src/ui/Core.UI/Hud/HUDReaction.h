#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Sets a trigger at each stage of the HUD. One that is inactive at any of them never reacts again.
class HUDReaction final : public Component, public IEventListener {
    ENGINE_TYPE(HUDReaction, Component)

    void Describe(Fields& field) override;
    void Subscribe(Handlers& on) override;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override { return !IsListenerActive(); }

private:
    void OnShowInitiation() { Fire(_showInitiationTrigger); }
    void OnShowCompletion() { Fire(_showCompletionTrigger); }
    void OnHideInitiation() { Fire(_hideInitiationTrigger); }
    void OnHideCompletion() { Fire(_hideCompletionTrigger); }
    void Fire(std::string_view trigger);

    Ref<Animator> _animator;
    std::string _showInitiationTrigger;
    std::string _showCompletionTrigger;
    std::string _hideInitiationTrigger;
    std::string _hideCompletionTrigger;
};

} // namespace Core::UI
