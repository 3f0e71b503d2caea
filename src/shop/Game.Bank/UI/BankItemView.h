/*
 * Declares the view of one shop item: a list component bound to a shared `IBankItemModel`, with
 * references for the title, price, sale mark, packs and icon. Price, sale and icon each have their
 * own update step, and a purchase runs as a task of its own. Derived views add behaviour through
 * two hooks that do nothing by default.
 */
#pragma once

#include "economy/Core.Items.UI/PackView.h"
#include "economy/Core.Items/PackExtensions.h"
#include "engine/animation/Animator.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "shop/Core.Purchasing/PriceLabel.h"
#include "shop/Core.Purchasing/PurchaseManager.h"

namespace Game::Bank {

/// One item of the shop. Its button is wired to "Purchase", and any of its parts may be absent.
class BankItemView : public UI::ListViewComponentOf<std::shared_ptr<IBankItemModel>> {
    ENGINE_TYPE(BankItemView, UI::ListViewComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    void SetBank(Ref<IBankModel> bank) { _bank = std::move(bank); }
    void Show(bool instant);

protected:
    Task<> OnInitialize(CancellationToken token) override;
    // Empty here, so an override has no base behaviour to preserve.
    virtual void OnShow() {}
    /// Whatever the result.
    virtual void OnPurchased() {}

private:
    Task<> Purchase();
    void UpdatePrice();
    void UpdateSale();
    void UpdateIcon();
    Items::Packs VisiblePacks() const;

    Ref<Localization::LocalizationModule> _title;
    /// The parent of the item's icon.
    Ref<Entity> _icon;
    Purchasing::PriceLabel _price;
    Items::Format _priceFormat = Items::Format::ShortLiteral;
    Ref<UI::StateViewContainer> _sale;
    Ref<Localization::LocalizationModule> _saleValue;
    Ref<Items::PackListView> _packs;
    Ref<Animator> _animator;

    Ref<Purchasing::PurchaseManager> _purchaseManager;
    Ref<IBankManager> _bankManager;
    Ref<Localization::ILocalizationManager> _localization;
    Ref<IBankModel> _bank;
    // Kept apart from `_icon`, which is the parent and not the icon itself.
    Ref<Entity> _iconInstance;
};

} // namespace Game::Bank
