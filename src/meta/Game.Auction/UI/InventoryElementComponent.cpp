/*
 * Runs one find's entry in the list and the card that shows it. The entry owns the model and the
 * button states from Init on, while BuildPart makes the card later and copies onto it whatever the
 * entry holds by then. Taps on the card are passed up to the entry, which asks the auction manager
 * to bid or to use an appraiser, and hides itself when that succeeds.
 */
#include "meta/Game.Auction/UI/InventoryElementComponent.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Waits.h"

namespace Game::Auction {

void InventoryCard::Describe(Fields& field) {
    field("_itemView", _itemView);
    field("_bidButtonState", _bidButtonState);
    field("_bidButton", _bidButton);
    field("_appraiserButtonState", _appraiserButtonState);
    field("_appraiserButton", _appraiserButton);
}

void InventoryCard::Expose(Actions& action) {
    action("OnBidClicked", &InventoryCard::OnBidClicked);
    action("OnAppraiserClicked", &InventoryCard::OnAppraiserClicked);
}

void InventoryCard::OnBidClicked() {
    if (auto* entry = Owner().GetComponentInParents<InventoryElementComponent>()) {
        entry->OnBidClicked();
    }
}

void InventoryCard::OnAppraiserClicked() {
    if (auto* entry = Owner().GetComponentInParents<InventoryElementComponent>()) {
        entry->OnAppraiserClicked();
    }
}

void InventoryElementComponent::Describe(Fields& field) {
    field("_cardTemplate", _cardTemplate);
    field("_hideDuration", _hideDuration);
}

void InventoryElementComponent::Inject(Injector& in) {
    in(_auctionManager);
    in(_dispatcher);
    in(_container);
}

void InventoryElementComponent::Subscribe(Handlers& on) {
    on(InventoryItemEvent::BIDDED, &InventoryElementComponent::OnInventoryBidded);
}

void InventoryElementComponent::Expose(Actions& action) {
    action("OnBidClicked", &InventoryElementComponent::OnBidClicked);
    action("OnAppraiserClicked", &InventoryElementComponent::OnAppraiserClicked);
}

Task<> InventoryElementComponent::Init(InventoryItemModel model) {
    _model = std::move(model);
    _bidState = ButtonState::Active;
    _appraiserState = ButtonState::Active;
    UpdateState();
    // Without a card there is nothing to draw yet; BuildPart will show the stored model.
    if (_card) {
        co_await ShowFind();
    }
}

Entity& InventoryElementComponent::BuildPart(const std::string& name) {
    // Made inactive so that its references are injected before it is switched on.
    Entity& card = _cardTemplate.Load()->InstantiateInactive(&Owner());
    card.SetName(name);
    InjectTree(*_container, card);
    card.SetActive(true);
    // Must be set before the two calls below: ShowStates returns early without a card, and
    // ShowFind requires one.
    _card = card.GetComponent<InventoryCard>();
    ShowStates();
    ShowFind().Forget();
    return card;
}

Task<> InventoryElementComponent::ShowFind() {
    // The card goes with the entry, and may go before the picture is in.
    const Ref<Items::ItemView> view = Require(_card.Get())._itemView;
    // Hidden while loading, so that a reused card doesn't show the previous find's picture.
    view->Owner().SetActive(false);
    co_await view->Initialize(_model.ItemReference);
    if (view) {
        view->Owner().SetActive(true);
    }
}

Task<> InventoryElementComponent::HideElementAnimation() {
    _bidState = ButtonState::Inactive;
    _appraiserState = ButtonState::Inactive;
    // Has to come before the deactivation, since UpdateState switches the entry on.
    UpdateState();
    Owner().SetActive(false);
    // The entry is already out of sight; the wait only makes the task last for the hide's
    // duration.
    co_await Delay(_hideDuration, DestroyToken());
}

// The buttons stay usable whatever their looks: the handlers ask the states.
void InventoryElementComponent::UpdateState() {
    Owner().SetActive(true);
    // Each update lifts what a tutorial switched off through SetAside.
    _bidButtonOff = false;
    _appraiserButtonOff = false;
    ShowStates();
}

void InventoryElementComponent::SetAside(ButtonState& state, bool& off) {
    // The state alone changes the look and makes the handler ignore taps; the flag also disables
    // the button itself.
    state = ButtonState::Inactive;
    off = true;
    ShowStates();
}

void InventoryElementComponent::ShowStates() {
    if (!_card) {
        return;
    }
    const auto show = [](Button& button, UI::StateViewContainer& look, ButtonState state, bool off) {
        look.SetState(state);
        button.SetEnabled(!off);
        button.SetInteractable(!off);
    };
    show(*_card->_bidButton, *_card->_bidButtonState, _bidState, _bidButtonOff);
    show(*_card->_appraiserButton, *_card->_appraiserButtonState, _appraiserState, _appraiserButtonOff);
}

void InventoryElementComponent::OnBidClicked() {
    if (_bidState == ButtonState::Active && _auctionManager->TryBid(_model, -1)) {
        // Sent only when the bid was accepted. The entry doesn't hide here but in
        // OnInventoryBidded, which also serves bids placed from a sale slot.
        _dispatcher->Dispatch(InventoryItemEvent(InventoryItemEvent::BIDDED, _model));
    }
}

void InventoryElementComponent::OnAppraiserClicked() {
    if (_appraiserState == ButtonState::Active) {
        TryApplyAppraiser().Forget();
    }
}

Task<> InventoryElementComponent::TryApplyAppraiser() {
    if (co_await _auctionManager->TryAppraiser(_model)) {
        HideElementAnimation().Forget();
    } else {
        // When the appraiser can't be applied, the entry stays as it is and the purchase is
        // started instead.
        _auctionManager->PurchaseAppraiser().Forget();
    }
}

void InventoryElementComponent::OnInventoryBidded(const InventoryItemEvent& event) {
    // The event carries no target entry, so each entry compares ids and only the sold find's
    // hides.
    if (event.Model.ID == _model.ID) {
        HideElementAnimation().Forget();
    }
}

} // namespace Game::Auction
