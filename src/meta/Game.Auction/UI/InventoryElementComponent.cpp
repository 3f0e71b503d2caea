#include "meta/Game.Auction/UI/InventoryElementComponent.h"

#include "engine/tasks/Waits.h"

namespace Game::Auction {

namespace {

/// Long enough for a quick second tap, and short enough to leave a deliberate one alone.
constexpr double StillSeconds = 0.5;
/// In the row's units: less is rounding, not a find that has taken another's place.
constexpr float Stride = 2;

} // namespace

void InventoryElementComponent::Describe(Fields& field) {
    field("_itemView", _itemView);
    field("_bidButtonState", _bidButtonState);
    field("_bidButton", _bidButton);
    field("_appraiserButtonState", _appraiserButtonState);
    field("_appraiserButton", _appraiserButton);
    field("_hideDuration", _hideDuration);
}

void InventoryElementComponent::Inject(Injector& in) {
    in(_auctionManager);
    in(_dispatcher);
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
    _itemView->Owner().SetActive(false);
    _bidState = ButtonState::Active;
    _appraiserState = ButtonState::Active;
    UpdateState();
    co_await _itemView->Initialize(_model.ItemReference);
    _itemView->Owner().SetActive(true);
}

Task<> InventoryElementComponent::HideElementAnimation() {
    _bidState = ButtonState::Inactive;
    _appraiserState = ButtonState::Inactive;
    UpdateState();
    if (const Entity* row = Owner().Parent()) {
        for (const auto& entry : row->Children()) {
            if (auto* other = entry->GetComponent<InventoryElementComponent>(); other && other != this) {
                other->OnRowClosingUp();
            }
        }
    }
    Owner().SetActive(false);
    co_await Delay(_hideDuration, DestroyToken());
}

// The buttons stay usable whatever their looks: the handlers ask the states.
void InventoryElementComponent::UpdateState() {
    Owner().SetActive(true);
    _bidButtonState->SetState(_bidState);
    _appraiserButtonState->SetState(_appraiserState);
    for (const Ref<Button>& button : {_bidButton, _appraiserButton}) {
        button->SetEnabled(true);
        button->SetInteractable(true);
    }
}

void InventoryElementComponent::MarkInactive(Button& button, UI::StateViewContainer& look, ButtonState& state) {
    button.SetEnabled(false);
    button.SetInteractable(false);
    state = ButtonState::Inactive;
    look.SetState(state);
}

Vec3 InventoryElementComponent::PlaceInView() const {
    const Entity* row = Owner().Parent();
    return Owner().LocalPosition() + (row ? row->LocalPosition() : Vec3());
}

void InventoryElementComponent::OnRowClosingUp() {
    _placeBefore = PlaceInView();
    _rowClosedAt = Time::UnscaledElapsed();
}

bool InventoryElementComponent::HasJustMoved() const {
    return Time::UnscaledElapsed() - _rowClosedAt < StillSeconds && glm::distance(_placeBefore, PlaceInView()) > Stride;
}

void InventoryElementComponent::OnBidClicked() {
    if (HasJustMoved()) {
        return;
    }
    if (_bidState == ButtonState::Active && _auctionManager->TryBid(_model, -1)) {
        _dispatcher->Dispatch(InventoryItemEvent(InventoryItemEvent::BIDDED, _model));
    }
}

void InventoryElementComponent::OnAppraiserClicked() {
    if (_appraiserState == ButtonState::Active && !HasJustMoved()) {
        TryApplyAppraiser().Forget();
    }
}

Task<> InventoryElementComponent::TryApplyAppraiser() {
    if (co_await _auctionManager->TryAppraiser(_model)) {
        HideElementAnimation().Forget();
    } else {
        _auctionManager->PurchaseAppraiser().Forget();
    }
}

void InventoryElementComponent::OnInventoryBidded(const InventoryItemEvent& event) {
    if (event.Model.ID == _model.ID) {
        HideElementAnimation().Forget();
    }
}

} // namespace Game::Auction
