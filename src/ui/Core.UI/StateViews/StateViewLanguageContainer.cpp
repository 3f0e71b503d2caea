/*
 * Sets the state from the current locale once injection is done, or from EN if there is no
 * localization manager.
 */
#include "ui/Core.UI/StateViews/StateViewLanguageContainer.h"

namespace Core::UI {

void StateViewLanguageContainer::Inject(Injector& in) {
    in.Optional(_localizationManager);
}

void StateViewLanguageContainer::OnInjected() {
    SetState(_localizationManager ? _localizationManager->GetLocale() : Localization::Locale::EN);
}

} // namespace Core::UI
