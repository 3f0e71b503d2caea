#pragma once

#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {

/// Takes the locale's name, such as "AR", as its state when it is injected. It does not follow a later switch.
class StateViewLanguageContainer final : public StateViewContainer {
    ENGINE_TYPE(StateViewLanguageContainer, StateViewContainer)

    void Inject(Injector& in) override;
    void OnInjected() override;

private:
    Ref<Localization::ILocalizationManager> _localizationManager;
};

} // namespace Core::UI
