/*
 * Turns what happens to an offer into analytics events. The public overloads differ only in how
 * much they know; all pass through `Send`, which builds one set of properties and logs it.
 */
#include "shop/Game.Offers/OfferTracker.h"

#include "shop/Game.Offers/OfferModel.h"

namespace Game::Offers {

void OfferTracker::Track(std::string_view event, const OfferModel& offer, const std::string& source) {
    Send(event, offer, nullptr, nullptr, source);
}

void OfferTracker::Track(std::string_view event, const OfferModel& offer, const OfferProduct& product,
                         const std::string& source) {
    Send(event, offer, &product, nullptr, source);
}

void OfferTracker::Track(std::string_view event, const OfferModel& offer, const OfferProduct& product,
                         const std::string& payload, const std::string& source) {
    Send(event, offer, &product, &payload, source);
}

void OfferTracker::Send(std::string_view event, const OfferModel& offer, const OfferProduct* product,
                        const std::string* payload, const std::string& source) {
    // Only parameters that implement the live-ops interface carry a campaign; for others, or for
    // none, the cast gives null and the value stays empty.
    const auto* liveops = dynamic_cast<const ILiveopsOfferParams*>(offer.Params().get());
    Properties parameters{
        {"offer_id", offer.ID()},
        {"offer_type", offer.Type()},
        {"campaign", liveops ? Value(liveops->Campaign()) : Value()},
        {"segment", offer.SegmentID()},
    };
    // Null means that the caller's overload had no product or payload to give, so the key is not
    // added.
    if (product) {
        parameters.Merge("product", product->ID);
    }
    if (payload) {
        parameters.Merge("payload", *payload);
    }
    parameters.Merge("status", EnumName(offer.Status()));
    parameters.Merge("source", source);
    // `Cleanup` comes last, after every property has been merged in, so that it covers them all.
    _analytics->LogEvent(event, parameters.Cleanup());
}

} // namespace Game::Offers
