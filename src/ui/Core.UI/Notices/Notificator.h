#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// The badge on a button that says there is something new. Its animator takes "show", "hide" and "active".
class Notificator final : public Component {
    ENGINE_TYPE(Notificator, Component)

    void Describe(Fields& field) override;

    void Show(bool silent = false);
    /// Unless silent it stays active, and its animation makes it invisible.
    void Hide(bool silent = false);
    /// Draws the eye to it.
    void Change() { _animator->SetTrigger("active"); }
    void SetText(std::string text) { _text->SetText(std::move(text)); }

private:
    Ref<Animator> _animator;
    Ref<Label> _text;
    bool _showed = false;
};

} // namespace Core::UI
