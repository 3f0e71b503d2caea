#pragma once

#include "shop/Core.Purchasing/Purchase.h"

namespace Core::Purchasing {

class PurchaseEvent final : public Event {
public:
    /// The store has started, and prices are known. It carries no purchase.
    static constexpr std::string_view READY = "PurchaseEvent.READY";
    static constexpr std::string_view START = "PurchaseEvent.START";
    static constexpr std::string_view SUCCESS = "PurchaseEvent.SUCCESS";
    static constexpr std::string_view FAILURE = "PurchaseEvent.FAILURE";

    explicit PurchaseEvent(std::string_view type, PurchasePtr purchase = nullptr)
        : Event(type), Purchase(std::move(purchase)) {}

    const PurchasePtr Purchase;
};

} // namespace Core::Purchasing
