/*
 * Connects the consent dialog's named actions to its handlers. The two links go through the
 * consent manager and leave the dialog open; accepting completes the model's task and hides the
 * window.
 */
#include "services/Core.GDPR/GDPRWindow.h"

#include "engine/scene/WiredEvent.h"

namespace Core::GDPR {

void GDPRWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_consentManager);
}

void GDPRWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("ShowPrivacy", &GDPRWindow::ShowPrivacy);
    action("ShowLegal", &GDPRWindow::ShowLegal);
    action("Accept", &GDPRWindow::Accept);
}

void GDPRWindow::ShowPrivacy() {
    Log::Info("[Consent] Ingame - Show Privacy");
    _consentManager->ShowPrivacy();
}

void GDPRWindow::ShowLegal() {
    Log::Info("[Consent] Ingame - Show Legal");
    _consentManager->ShowLegal();
}

void GDPRWindow::Accept() {
    Log::Info("[Consent] Ingame - Accept");
    // This releases the wait that began in `GDPRManager::ShowWindow`. Hiding alone would leave the
    // start waiting.
    Model().Completion.TrySetResult();
    Hide().Forget();
}

} // namespace Core::GDPR
