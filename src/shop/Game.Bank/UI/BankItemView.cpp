/*
 * Displays one shop item and starts its purchase. Initialisation fills in the title, price, sale,
 * icon and packs from the model; the container then supplies the bank and calls Show for the
 * entrance. The price is also written again when purchasing reports that it is ready, since store
 * prices may arrive after the view was built.
 */
#include "shop/Game.Bank/UI/BankItemView.h"

#include "engine/scene/Template.h"
#include "shop/Core.Purchasing/PurchaseEvent.h"
#include "shop/Game.Bank/BankItemModel.h"

namespace Game::Bank {

void BankItemView::Describe(Fields& field) {
    field("_title", _title);
    field("_icon", _icon);
    _price.Describe(field);
    field("_priceFormat", _priceFormat);
    field("_sale", _sale);
    field("_saleValue", _saleValue);
    field("_packs", _packs);
    field("_animator", _animator);
    Super::Describe(field);
}

void BankItemView::Inject(Injector& in) {
    in(_purchaseManager);
    in(_bankManager);
    in.Optional(_localization);
}

void BankItemView::Subscribe(Handlers& on) {
    on(Purchasing::PurchaseEvent::READY, &BankItemView::UpdatePrice);
}

void BankItemView::Expose(Actions& action) {
    action("Purchase", &BankItemView::Purchase);
}

void BankItemView::Show(bool instant) {
    if (_animator) {
        _animator->SetTrigger(instant ? "Refresh" : "Enable");
    }
    OnShow();
}

Task<> BankItemView::OnInitialize(CancellationToken token) {
    // A blank title leaves the text that the template already has.
    if (_title && !IsBlank(Model()->Title())) {
        _title->UpdateKey(Model()->Title());
    }
    UpdatePrice();
    UpdateSale();
    UpdateIcon();
    if (_packs) {
        co_await _packs->Spawn(VisiblePacks(), token);
    }
    // Restarted only once the packs are in place, ahead of the trigger that Show sets later.
    if (_animator) {
        _animator->Restart();
    }
}

Task<> BankItemView::Purchase() {
    // The view does not own the bank; it locks the reference just for the call.
    if (_bank) {
        co_await _bankManager->Purchase(_bank.Lock(), Model());
        // Runs after every finished purchase, also a failed or cancelled one, as the result is not
        // looked at.
        OnPurchased();
    }
}

void BankItemView::UpdatePrice() {
    // The event can come before the view has a model. Casting a null pointer gives null, so both
    // price branches are passed over and the last one tests the model itself.
    const auto* forMoney = dynamic_cast<const IBankItemModelProduct*>(Model().get());
    if (forMoney && forMoney->GetProduct()) {
        _price.Show(_purchaseManager->GetPrice(*forMoney->GetProduct()));
    } else if (const auto* forCurrency = dynamic_cast<const IBankItemModelReward*>(Model().get())) {
        // Localization is optional, and without it the amount is formatted for English.
        const auto locale = _localization ? _localization->GetLocale() : Localization::Locale::EN;
        _price.Show(Items::FormatExtensions::Format(forCurrency->Price(), _priceFormat, locale));
    } else if (Model()) {
        _price.Show("");
    }
}

void BankItemView::UpdateSale() {
    if (_sale) {
        _sale->SetState(Model()->Sale());
    }
    // At zero the text is not touched; the sale state above decides what the badge looks like.
    if (_saleValue && Model()->SaleValue() > 0) {
        _saleValue->UpdateParameters({Model()->SaleValue()});
    }
}

void BankItemView::UpdateIcon() {
    // A view may be initialised again with another model, so the old icon is removed before a new
    // one is added.
    if (_iconInstance) {
        _iconInstance->DestroyImmediately();
    }
    if (_icon && Model()->Icon().IsReferenceExist()) {
        _iconInstance = Instantiate(Model()->Icon().Guid(), _icon.Get());
    }
}

Items::Packs BankItemView::VisiblePacks() const {
    Items::Packs packs;
    if (const auto reward = Model()->GetReward()) {
        for (const auto& entry : reward->Entries()) {
            // An entry without a view counts as visible; only one marked as hidden is left out.
            // Entries that are null or have no pack are skipped, and an item without a reward
            // gives an empty list.
            if (entry && entry->Pack() && !(entry->View && entry->View->Hidden)) {
                packs.push_back(entry->Pack());
            }
        }
    }
    return packs;
}

} // namespace Game::Bank
