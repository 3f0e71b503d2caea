#pragma once

#include "engine/animation/Animator.h"
#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::UI {

/// A module of the HUD that plays "HUD_Appear" when it is enabled and "HUD_Hide" when the HUD hides, unless locked.
class WidgetModule : public UIModule {
    ENGINE_TYPE(WidgetModule, UIModule)

    void Describe(Fields& field) override;
    void Subscribe(Handlers& on) override;

protected:
    void OnEnable() override { Play("HUD_Appear"); }
    void SetLock(bool status);

private:
    void OnHUDHide() { Play("HUD_Hide"); }
    void Play(std::string_view state);

    Ref<Animator> _animator;
    bool _lock = false;
};

template <class TInjection>
using WidgetModuleOf = UIModuleOf<TInjection, WidgetModule>;

} // namespace Core::UI
