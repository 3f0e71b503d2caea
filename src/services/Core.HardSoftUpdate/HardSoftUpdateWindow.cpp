/*
 * Shows the update prompt and opens the store page on request. The model decides whether the
 * player can close it and which text it shows.
 */
#include "services/Core.HardSoftUpdate/HardSoftUpdateWindow.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Entity.h"
#include "engine/scene/WiredEvent.h"

namespace Core::HardSoftUpdate {

void HardSoftUpdateWindow::Describe(Fields& field) {
    field("_closeButton", _closeButton);
    field("_localizationModule", _localizationModule);
    Super::Describe(field);
}

void HardSoftUpdateWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_storeConfig);
}

void HardSoftUpdateWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("GoToStore", &HardSoftUpdateWindow::GoToStore);
}

Task<> HardSoftUpdateWindow::OnInitialize() {
    // A hard update gets no close button.
    _closeButton->SetActive(!Model().Hard);
    // Without a key, the text set in the window's template stays.
    if (!Model().Locale.empty()) {
        _localizationModule->UpdateKey(Model().Locale);
    }
    return {};
}

void HardSoftUpdateWindow::HideIfSoft() {
    // Does nothing for a hard update, nor while the window has no model to ask.
    if (HasModel() && !Model().Hard) {
        Hide().Forget();
    }
}

void HardSoftUpdateWindow::GoToStore() {
    // The window is not hidden here, so the prompt is still there when the player returns from the
    // store.
    Platform::Current().OpenUrl(_storeConfig->GetStoreURL());
}

} // namespace Core::HardSoftUpdate
