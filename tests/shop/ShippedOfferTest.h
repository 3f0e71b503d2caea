#pragma once

#include "shop/Game.Offers/OfferManager.h"
#include "tests/shop/ShopTest.h"

namespace Kit {

/// The game with its shipped offers, which a test produces by hand.
class ShippedOfferTest : public ShopTest {
public:
    Game::Offers::OfferManager& Offers() { return Get<Game::Offers::OfferManager>(); }
    Game::Offers::OfferControllerPtr Controller(std::string_view type);
    /// A live copy of the offer, made now whatever its requirements say.
    Game::Offers::OfferModelPtr Produce(std::string_view type);
    /// Its window, shown and taking input; `picture` names a capture to save of it.
    void Display(const Game::Offers::OfferModelPtr& offer, std::string_view window, std::string_view picture = {});

protected:
    bool WithOffers() const override { return true; }
};

} // namespace Kit
