#pragma once

#include "interfaces/Core.Interface.UI/IUILifecycle.h"

namespace Core::Items {
class ItemReference;
}

namespace Game::Bank {

/// Why the shop is opened: `None` by the game, `User` by a tap.
BOOST_DEFINE_ENUM_CLASS(BankReason, None, User, Moar)

/// Flags for the shop's window.
enum class BankOption { Undefined = 0, AutoClose = 1, ShowClose = 2 };
BOOST_DESCRIBE_ENUM(BankOption, Undefined, AutoClose, ShowClose)

class IBankManager {
public:
    virtual ~IBankManager() = default;

    /// Opens the default shop, or gives the one that is open. Null when it cannot open. `options` replace the shop's
    /// own.
    virtual std::shared_ptr<UI::IUILifecycle> Show(std::string source, BankReason reason,
                                                   std::optional<BankOption> options,
                                                   const Items::ItemReference& scrollTo) = 0;
    virtual void Hide() = 0;
};

} // namespace Game::Bank
