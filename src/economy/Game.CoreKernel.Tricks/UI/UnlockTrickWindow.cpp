/*
 * Presents a newly unlocked booster and hands over its gift as the window closes. The queue action
 * shows the window, waits until it is hidden, and then unlocks the booster and announces it.
 */
#include "economy/Game.CoreKernel.Tricks/UI/UnlockTrickWindow.h"

#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"
#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tricks {

void UnlockTrickWindow::Describe(Fields& field) {
    field("_unlockHeaderText", _unlockHeaderText);
    field("_amountText", _amountText);
    Super::Describe(field);
}

void UnlockTrickWindow::Inject(Injector& in) {
    Super::Inject(in);
    in.Optional(_tutorialTracker);
    in.Optional(_funnelTracker);
}

Task<> UnlockTrickWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    const TrickConfigPtr config = Model().Config;
    // Both trackers are optional: the tutorial step is tracked on showing, the funnel on hiding.
    if (_tutorialTracker) {
        _tutorialTracker->Track(config->TutorialStepName);
    }
    _unlockHeaderText->UpdateKey(config->WindowUnlockTopHeaderKey);
    ShowAmount(_amountText, config->UnlockReward);
    Entity& icon = Present(*config, config->WindowUnlockDescriptionKey);
    // The id is kept so that hiding unregisters the same anchor. It is derived from the item, and
    // the icon stands for the place the gift comes from.
    _anchor = UI::AnchorManager::VerifyId(Items::AnchorContext::PackAnchor(config->Item));
    UI::AnchorManager::Register(_anchor, icon);
    _dispatcher->Dispatch(TrickEvent(TrickEvent::SHOW_UNLOCK_WINDOW, config));
}

Task<> UnlockTrickWindow::HideInitiation(CancellationToken token) {
    if (_funnelTracker) {
        _funnelTracker->Track(Model().Config->FunnelName);
    }
    // The gift is granted while the icon's anchor is still registered; unregistering first would
    // leave the grant without it.
    _tricksManager->UnlockHelper(Model().Config->Item, "trick_unlock");
    UI::AnchorManager::Unregister(_anchor);
    return Super::HideInitiation(std::move(token));
}

void UnlockTrickQueueAction::Inject(Injector& in) {
    in(_windowManager);
    in(_dispatcher);
    in(_featureUnlockManager);
}

Task<> UnlockTrickQueueAction::Execute(CancellationToken) {
    // The model is given the config this action holds, and the rest waits for the window to be
    // hidden.
    co_await _windowManager->Show<UnlockTrickWindowModel>(_helperConfig)->HideCompletion();
    _featureUnlockManager->Unlock(_helperConfig->Item.Guid());
    // Dispatched after the unlock, so a listener that asks the manager already finds the booster
    // unlocked.
    _dispatcher->Dispatch(TrickEvent(TrickEvent::UNLOCK, _helperConfig));
}

} // namespace Game::Tricks
