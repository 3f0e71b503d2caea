/*
 * Declares the sender of offer events, which callers use through overloads that all lead to one
 * private method.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "shop/Game.Offers/OfferProduct.h"

namespace Game::Offers {

// A declaration is enough here, as the class is used only by reference; the source file includes
// its full header.
class OfferModel;

/// Sends the "offer_" analytics events. Absent values are left out.
class OfferTracker final : public Object {
    ENGINE_TYPE(OfferTracker, Object)

    void Inject(Injector& in) override { in(_analytics); }

    void Track(std::string_view event, const OfferModel& offer, const std::string& source);
    void Track(std::string_view event, const OfferModel& offer, const OfferProduct& product, const std::string& source);
    // With two strings the payload comes first and the source last; a single string after the
    // product is the source.
    void Track(std::string_view event, const OfferModel& offer, const OfferProduct& product, const std::string& payload,
               const std::string& source);

private:
    // Product and payload are pointers so that null can stand for an absent one.
    void Send(std::string_view event, const OfferModel& offer, const OfferProduct* product, const std::string* payload,
              const std::string& source);

    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game::Offers
