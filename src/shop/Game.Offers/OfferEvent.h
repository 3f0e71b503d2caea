#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Offers {

class OfferModel;

/// The life of a live offer.
class OfferEvent final : public Event {
public:
    /// The model has started; raised by its controller.
    static constexpr std::string_view PRODUCE = "OfferEvent.PRODUCE";
    /// A purchase that the offer made has succeeded.
    static constexpr std::string_view SUCCESS = "OfferEvent.SUCCESS";
    /// The model has ended normally; raised by its controller.
    static constexpr std::string_view FULFILL = "OfferEvent.FULFILL";
    /// The model was cleaned up, or its controller disposed.
    static constexpr std::string_view DESTROY = "OfferEvent.DESTROY";

    OfferEvent(std::string_view type, std::shared_ptr<OfferModel> offer) : Event(type), Offer(std::move(offer)) {}

    const std::shared_ptr<OfferModel> Offer;
};

} // namespace Game::Offers
