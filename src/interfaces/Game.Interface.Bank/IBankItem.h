#pragma once

#include "economy/Core.Rewards/Reward.h"

namespace Game::Bank {

/// Also chooses the section of the window that shows the item.
enum class BankItemType {
    Offer = 10,
    Bundle = 20,
    BundleFeature = 25,
    Advert = 30,
    Pack = 40,
    PackAdditional = 50,
    Moar = 100
};
BOOST_DESCRIBE_ENUM(BankItemType, Offer, Bundle, BundleFeature, Advert, Pack, PackAdditional, Moar)

/// The badge on an item.
enum class BankSale { None = 0, Best = 1, Popular = 2, Sale = 4, Moar = 8 };
BOOST_DESCRIBE_ENUM(BankSale, None, Best, Popular, Sale, Moar)

/// An item as it is configured.
class IBankItem {
public:
    virtual ~IBankItem() = default;
    virtual BankItemType Type() const = 0;
    virtual std::string ID() const = 0;
    /// A text key.
    virtual std::string Title() const = 0;
    virtual TemplateReference Icon() const = 0;
    /// Empty for its section's default.
    virtual TemplateReference View() const = 0;
    virtual BankSale Sale() const = 0;
};

using BankItems = std::vector<std::shared_ptr<IBankItem>>;

/// An item as the window shows and sells it.
class IBankItemModel : public IBankItem {
public:
    /// The discount on the badge; 0 for none.
    virtual int SaleValue() const = 0;
    /// May be null.
    virtual std::shared_ptr<Rewards::Reward> GetReward() const = 0;
    /// False hides it.
    virtual bool IsActive() const = 0;
};

using BankItemModels = std::vector<std::shared_ptr<IBankItemModel>>;

/// A model that is paid for with a currency.
class IBankItemModelReward {
public:
    virtual ~IBankItemModelReward() = default;
    virtual Items::PackPtr Price() const = 0;
};

/// A model that must keep something alive while a window lists it.
class IBankItemMutexModel {
public:
    virtual ~IBankItemMutexModel() = default;
    virtual void SetMutex(bool held) = 0;
};

/// Adds items to every shop; a segment still has to list them. Binding it is enough.
class IBankItemsProvider {
public:
    virtual ~IBankItemsProvider() = default;
    virtual const BankItems& GetItems() const = 0;
};

} // namespace Game::Bank
