#pragma once

#include "economy/Core.Items.UI/SinglePackView.h"
#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "engine/canvas/Button.h"
#include "shop/Core.Purchasing/PriceLabel.h"
#include "shop/Core.Purchasing/PurchaseManager.h"
#include "shop/Game.Offers/OfferProduct.h"

namespace Game::Offers {

/// A view that can buy its product.
class IOfferProductView {
public:
    using PurchaseHandler = std::function<void(OfferProductPtr)>;

    virtual ~IOfferProductView() = default;

    /// Receives the product when its button is pressed.
    virtual void SetHandler(PurchaseHandler handler) = 0;
};

/// One product of an offer's window: its reward entries and the button that buys it. Both parts may be absent.
class OfferProductView : public UI::ListViewComponent, public IOfferProductView {
    ENGINE_TYPE(OfferProductView, UI::ListViewComponent)

    void Describe(Fields& field) override;

    void SetHandler(PurchaseHandler handler) final { _handler = std::move(handler); }

protected:
    Task<> OnInitialize(CancellationToken token) override;
    void OnDestroyed() override { _handler = nullptr; }

    virtual OfferProductPtr UntypedProduct() const = 0;

private:
    void Purchase();

    Ref<Rewards::RewardListView> _rewards;
    Ref<Button> _button;
    PurchaseHandler _handler;
};

/// The same, for products of one class.
template <std::derived_from<OfferProduct> T>
class OfferProductViewOf : public OfferProductView {
public:
    /// A model of another class throws at once.
    Task<> Initialize(const UI::ListModel& model, CancellationToken token) override {
        _product = model.As<std::shared_ptr<T>>();
        return OfferProductView::Initialize(model, std::move(token));
    }

protected:
    const std::shared_ptr<T>& Product() const { return _product; }
    OfferProductPtr UntypedProduct() const final { return _product; }

private:
    std::shared_ptr<T> _product;
};

/// A product for real money, with the store's price and its discount. The price runs dots until the store is ready.
class OfferProductIAPView final : public OfferProductViewOf<OfferProductIAP> {
    ENGINE_TYPE(OfferProductIAPView, OfferProductView)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_purchaseManager); }
    void Subscribe(Handlers& on) override;

    void UpdatePrice();

private:
    Task<> OnInitialize(CancellationToken token) override;

    Purchasing::PriceLabel _price;
    /// Its one parameter is the discount.
    Ref<Localization::LocalizationModule> _sale;
    /// What shows the discount; hidden while there is none.
    Ref<Entity> _saleTag;
    Ref<Purchasing::PurchaseManager> _purchaseManager;
};

/// A product for the game's currencies. Its button shows the price, or the free text when there is none.
class OfferProductPackView final : public OfferProductViewOf<OfferProductPack> {
    ENGINE_TYPE(OfferProductPackView, OfferProductView)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken token) override;

    Ref<Items::SinglePackView> _price;
    Ref<Entity> _free;
};

} // namespace Game::Offers
