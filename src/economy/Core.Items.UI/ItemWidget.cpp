/*
 * Keeps an item's counter in step with the item manager and places it according to its widget
 * state. OnStart() shows the total at once; after that a completed transaction stores the new
 * total in _count, waits for the gains to arrive and then has UpdateCount() show it. ShowState()
 * maps the state to the sorting layer, the buttons and the animator.
 */
#include "economy/Core.Items.UI/ItemWidget.h"

#include "interfaces/Core.Interface.UI/UILayer.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::Items {

namespace {

constexpr float CountingSeconds = 0.5f;

} // namespace

void ItemWidget::Describe(Fields& field) {
    field("_item", _item);
    field("_icon", _icon);
    field("_thisButton", _thisButton);
    field("_moarButton", _moarButton);
    field("_amount", _amount);
    field("_burstAnimator", _burstAnimator);
    field("_stateAnimator", _stateAnimator);
}

void ItemWidget::Inject(Injector& in) {
    Super::Inject(in);
    in(_itemManager);
}

void ItemWidget::Subscribe(Handlers& on) {
    // After the fly-out, which tells the context what there is to wait for.
    on(TransactionEvent::COMPLETE, &ItemWidget::OnTransactionComplete, std::numeric_limits<int>::max());
}

int ItemWidget::Count() const {
    // The consumable and the transient amount add up, so 5 and 3 give 8; a sum past the range of
    // int wraps around. Before injection there is no manager and the count is 0.
    return _itemManager ? WrappingAdd(_itemManager->Get<ConsumablePack>(_item)->Amount(),
                                      _itemManager->Get<TransientPack>(_item)->Amount())
                        : 0;
}

void ItemWidget::UpdateCount(int count, bool instant) {
    if (_burstAnimator) {
        _burstAnimator->Animate(count, instant ? 0 : CountingSeconds);
    } else {
        _amount->SetText(std::to_string(count));
    }
    // Gets the final number at once, while the animator may still be counting towards it.
    OnUpdateCount(count);
}

void ItemWidget::OnEnable() {
    Super::OnEnable();
    if (_item.IsReferenceValid()) {
        UI::AnchorManager::Register(ID(), _icon);
    }
    // The state may have changed while it was inactive.
    ShowState();
}

void ItemWidget::OnStart() {
    if (_item.IsReferenceValid()) {
        UpdateCount(Count(), true);
    }
}

void ItemWidget::OnUpdateState(bool instant) {
    ShowState();
    if (instant && _stateAnimator) {
        _stateAnimator->SetTrigger("Instant");
    }
}

Task<> ItemWidget::OnTransactionComplete(TransactionEvent event) {
    const Transaction& transaction = event.Transaction;
    if (Is<SilentTransactionContext>(*transaction.Context) || !transaction.Touches(_item)) {
        co_return;
    }
    // Only the latest total matters: if the counter shows 10 and gains of 5 and then 3 overlap,
    // _count goes from 15 to 18, the first wait to end shows 18 and the other finds nothing left.
    _count = Count();
    co_await transaction.Context->GetAnimationSource(_item, true);
    co_await NextFrame(DestroyToken());
    if (const std::optional<int> count = std::exchange(_count, std::nullopt)) {
        UpdateCount(*count, false);
    }
}

void ItemWidget::ShowState() const {
    using enum UI::WidgetState;
    const UI::WidgetState state = State();
    const bool inBackground = state == BackgroundFull || state == BackgroundPart;
    // A highlighted counter looks full, yet its buttons stay disabled, since Highlight is not
    // among the usable states.
    const bool usable = state == BackgroundFull || state == ForegroundFull;
    GetCanvas().SetSortingLayer(inBackground ? UI::UISortingLayer::HUDForeground : UI::UISortingLayer::UIForeground);
    for (const Ref<Button>& button : {_thisButton, _moarButton}) {
        if (button) {
            button->SetInteractable(usable);
        }
    }
    if (_stateAnimator) {
        _stateAnimator->SetBool("Active", state != Hidden);
        _stateAnimator->SetBool("Full", usable || state == UI::WidgetState::Highlight);
        _stateAnimator->SetBool("Highlight", state == UI::WidgetState::Highlight);
    }
}

void ItemWidgetSettings::Describe(Fields& field) {
    // Its guid serves as the ID, the same string that the item's ItemWidget returns.
    field("_item", _item);
    field("_state", _state);
}

} // namespace Core::Items
