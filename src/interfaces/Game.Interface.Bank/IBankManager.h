#pragma once

#include "interfaces/Core.Interface.UI/IUILifecycle.h"
#include "interfaces/Game.Interface.Bank/IBankProcessor.h"

namespace Game::Bank {

/// Why the shop is opened: `None` by the game, `User` by a tap.
BOOST_DEFINE_ENUM_CLASS(BankReason, None, User, Moar)

/// Flags for the shop's window.
enum class BankOption { Undefined = 0, AutoClose = 1, ShowClose = 2 };
BOOST_DESCRIBE_ENUM(BankOption, Undefined, AutoClose, ShowClose)

/// Whether the two share a flag.
constexpr bool HasOption(BankOption value, BankOption option) {
    return (int(value) & int(option)) != 0;
}

/// An open shop.
class IBankModel {
public:
    virtual ~IBankModel() = default;
    /// Of its configuration.
    virtual const std::string& ID() const = 0;
    virtual const std::string& Segment() const = 0;
    virtual const std::string& Source() const = 0;
    virtual const BankItemModels& GetItems() const = 0;
};

/// Each `Show` gives the shop that is open or queued, if there is one, and null when none can open. `options` replace
/// the shop's own.
class IBankManager {
public:
    using Lifecycle = std::shared_ptr<UI::IUILifecycle>;

    virtual ~IBankManager() = default;
    /// The default shop.
    virtual Lifecycle Show(std::string source, BankReason reason, std::optional<BankOption> options,
                           const Items::ItemReference& scrollTo) = 0;
    virtual Lifecycle Show(const std::string& bankID, std::string source, BankReason reason,
                           std::optional<BankOption> options, const Items::ItemReference& scrollTo) = 0;
    /// The shop that is registered under an item.
    virtual Lifecycle Show(const Items::ItemReference& reference, std::string source, BankReason reason,
                           std::optional<BankOption> options) = 0;
    virtual void Hide() = 0;
    /// Ends when the reward screen has closed.
    virtual Task<BankResult> Purchase(std::shared_ptr<IBankModel> bank, std::shared_ptr<IBankItemModel> item) = 0;
    virtual void Register(Ref<IBankProcessor> processor) = 0;
    virtual void Unregister(const Ref<IBankProcessor>& processor) = 0;
};

} // namespace Game::Bank
