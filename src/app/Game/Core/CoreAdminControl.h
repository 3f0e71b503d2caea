#pragma once

#include "interfaces/Core.Interface.Admin/IAdminController.h"
#include "interfaces/Game.Interface.Gameplay/IGameplayManager.h"
#include "ui/Core.UI/Modules/UIModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game {

/// A small panel to win, lose, skip or go back a level.
class CoreAdminControl final : public UI::UIModule {
    ENGINE_TYPE(CoreAdminControl, UI::UIModule)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    void Toggle();
    void Win();
    void Lose();
    void OnNext();
    void OnPrev();

    Ref<EventDispatcher> _dispatcher;
    Ref<IGameplayWinLoseManager> _gameplay;
    Ref<UI::StateViewContainer> _state;
    bool _isOpen = false;
};

/// Offers that panel to whoever shows the admin controls.
class CoreAdminController final : public Object, public IAdminController {
public:
    std::shared_ptr<UI::IUIModuleInjection> GetInjection() override;
};

} // namespace Game
