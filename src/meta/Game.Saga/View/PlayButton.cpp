/*
 * Shows the price of a level and whether the player can pay it, and on a tap either opens the shop
 * or takes the price and leaves for the level. The HUD's show and each completed transaction renew
 * `_affordable`, which picks between the two.
 */
#include "meta/Game.Saga/View/PlayButton.h"

#include "economy/Core.Items/PackExtensions.h"
#include "engine/scene/WiredEvent.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"

namespace Game::Saga {

void PlayButton::Describe(Fields& field) {
    field("_stateViewContainer", _stateViewContainer);
    field("_priceLabel", _priceLabel);
}

void PlayButton::Inject(Injector& in) {
    in(_sagaManager);
    in(_gateway);
    in(_progressionManager);
    in(_itemManager);
    in(_viewManager);
    in(_dispatcher);
}

void PlayButton::Subscribe(Handlers& on) {
    on(UI::HUDEvent::SHOW_INITIATION, &PlayButton::OnHudShowInitiation);
    on(Items::TransactionEvent::COMPLETE, &PlayButton::UpdateState);
}

void PlayButton::Expose(Actions& action) {
    action("OnClick", &PlayButton::OnClick);
}

void PlayButton::OnHudShowInitiation() {
    UpdateState();
    // Written on the HUD's show alone; a transaction changes what the player has, not the price.
    _priceLabel->UpdateText(std::to_string(PlayPrice()->Amount()));
}

void PlayButton::UpdateState() {
    _affordable = _itemManager->Check(PlayPrice(), true);
    _stateViewContainer->SetState(_affordable ? "Active" : "Inactive");
}

void PlayButton::OnClick() {
    using namespace Bank;
    if (!_affordable) {
        _dispatcher->Dispatch(
            BankEvent(BankEvent::SHOW, "play_button", BankReason::User, {}, PlayPrice()->Reference()));
    } else if (_itemManager->Apply({Items::Negate(PlayPrice()), "bid"})) {
        // Reached only if Apply took the price, so a stale `_affordable` cannot let the player in
        // unpaid.
        EnterCoreFlow().Forget();
    }
}

Task<> PlayButton::EnterCoreFlow() {
    _dispatcher->Dispatch(HUDSagaButtonsEvent::PLAY);
    // The map's own exit is awaited before the gateway is asked to enter the level.
    co_await _viewManager->EnterCoreFlow();
    _gateway
        ->EnterCore(_progressionManager->GroupLevelID(), _progressionManager->ActiveGroupID(), PlayPrice()->Amount(),
                    "hud")
        .Forget();
}

} // namespace Game::Saga
