#pragma once

#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "interfaces/Core.Interface.UI/IQuitManager.h"
#include "interfaces/Core.Interface.UI/IUIModule.h"
#include "ui/Core.UI/UIComponent.h"

namespace Core::UI {

class UIAnimator;
class UIModuleInjector;

/// The permanent controls of a game state. It announces its stages on the bus, and answers the back key with the quit
/// prompt. An override of a table or a step calls this class's as well.
class HUD : public UIComponent, public IHUD, public IBackButtonListener {
    ENGINE_TYPE(HUD, UIComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnBackButton() override;

protected:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    Task<> HideCompletion(CancellationToken token) override;

    EventDispatcher& Dispatcher() const { return *_dispatcher; }

    // Without a module injector these do nothing.
    Task<> InjectWidget(std::shared_ptr<IUIModuleInjection> injection) { return InjectWidgets({std::move(injection)}); }
    Task<> InjectWidgets(const Injections& injections);
    void RejectWidget(const std::shared_ptr<IUIModuleInjection>& injection);
    void RejectWidgets(const Injections& injections);

private:
    bool Skip() const final { return false; }

    Ref<EventDispatcher> _dispatcher;
    Ref<IQuitManager> _quitManager;
    Ref<UIAnimator> _animator;
    Ref<UIModuleInjector> _moduleInjector;
};

} // namespace Core::UI
