/*
 * Reports the showing of the window and, on the contact action, asks for a ticket, reports that
 * too and starts hiding.
 */
#include "services/Game.RateUs/TechSupportWindow.h"

#include "engine/scene/WiredEvent.h"

namespace Game::RateUs {

void TechSupportWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_helpDesk);
    in(_tracker);
}

void TechSupportWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("ConnectToSupport", &TechSupportWindow::ConnectToSupport);
}

Task<> TechSupportWindow::ShowCompletion(CancellationToken token) {
    // Copied before the wait, so that the event sent after it does not depend on the model.
    const std::string source = Model().Source;
    co_await Super::ShowCompletion(token);
    _tracker->Track("rate_us_support_show", source);
}

void TechSupportWindow::ConnectToSupport() {
    _helpDesk->CreateTicket();
    _tracker->Track("rate_us_support_contact", Model().Source);
    Hide().Forget();
}

} // namespace Game::RateUs
