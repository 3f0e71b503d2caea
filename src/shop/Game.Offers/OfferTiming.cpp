/*
 * Stores a fixed duration and names `DurationTimer` as the class that measures a live offer
 * against it.
 */
#include "shop/Game.Offers/OfferTiming.h"

#include "shop/Game.Offers/OfferTimer.h"

namespace Game::Offers {

void DurationOfferTiming::Describe(Fields& field) {
    field("Duration", Duration);
    Super::Describe(field);
}

const TypeInfo* DurationOfferTiming::TimerType() const {
    return &TypeOf<DurationTimer>();
}

} // namespace Game::Offers
