#pragma once

#include "economy/Core.Items/Item.h"
#include "engine/events/Event.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"

namespace Game::Bank {

/// Asks for the shop, or for it to go.
class BankEvent final : public Event {
public:
    static constexpr std::string_view SHOW = "BankEvent.SHOW";
    static constexpr std::string_view HIDE = "BankEvent.HIDE";
    /// A plain signal: what the open shop lists has changed.
    static constexpr std::string_view REFRESH = "BankEvent.REFRESH";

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
