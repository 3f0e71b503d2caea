/*
 * Reports and records what happens to the rating window. A completed show is counted in the
 * profile; the rate button marks the player as rated, while declining may lead on to tech support.
 */
#include "services/Game.RateUs/RateUsWindow.h"

#include "engine/platform/Platform.h"
#include "engine/scene/WiredEvent.h"
#include "services/Game.RateUs/RateUsProfile.h"
#include "services/Game.RateUs/TechSupportWindow.h"

namespace Game::RateUs {

void RateUsWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_storeConfig);
    in(_tracker);
    in(_windowManager);
    in(_profileManager);
    in(_settings);
}

void RateUsWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("Rate", &RateUsWindow::Rate);
    action("Later", &RateUsWindow::OnCloseClick);
}

Task<> RateUsWindow::ShowCompletion(CancellationToken token) {
    // Copied before the wait, so that nothing after it needs the model.
    const std::string source = Model().Source;
    co_await Super::ShowCompletion(token);
    _tracker->Track("window_showed", source);
    _profileManager->Get<RateUsProfile>()->RecordShow();
}

// The press itself counts as a rating; what the player then does in the store is not checked.
void RateUsWindow::Rate() {
    _tracker->TrackButton("button_click", "yes");
    _profileManager->Get<RateUsProfile>()->SetRated();
    Platform::Current().OpenUrl(_storeConfig->GetReviewURL());
    Hide().Forget();
}

// Reached from the Later button as well as from closing, so both are reported as "no".
void RateUsWindow::OnCloseClick() {
    _tracker->TrackButton("button_click", "no");
    if (_settings->TechSupportWindow) {
        _windowManager->ShowInstant(
            std::make_shared<TechSupportWindowModel>(_settings->TechSupportWindow, Model().Source));
    }
    Super::OnCloseClick();
}

} // namespace Game::RateUs
