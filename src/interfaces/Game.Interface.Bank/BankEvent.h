#pragma once

#include "economy/Core.Items/Item.h"
#include "engine/events/Event.h"

namespace Game::Bank {

/// `None` is the game's own doing, as after a spend that failed; `User` is the player's tap.
BOOST_DEFINE_ENUM_CLASS(BankReason, None, User, Moar)

/// Flags.
enum class BankOption { Undefined = 0, AutoClose = 1, ShowClose = 2 };
BOOST_DESCRIBE_ENUM(BankOption, Undefined, AutoClose, ShowClose)

/// Asks for the shop, or for it to go.
class BankEvent final : public Event {
public:
    static constexpr std::string_view SHOW = "BankEvent.SHOW";
    static constexpr std::string_view HIDE = "BankEvent.HIDE";

    BankEvent(std::string_view type, std::string source, BankReason reason = BankReason::None,
              std::optional<BankOption> options = {}, Items::ItemReference scrollTo = {})
        : Event(type), Source(std::move(source)), Reason(reason), Options(options), ScrollTo(std::move(scrollTo)) {}

    const std::string Source;
    const BankReason Reason;
    /// They replace those of the shop's configuration.
    const std::optional<BankOption> Options;
    /// May be empty.
    const Items::ItemReference ScrollTo;
};

} // namespace Game::Bank
