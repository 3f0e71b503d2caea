/*
 * Finds a registered offer by its config type, makes an offer from its controller and shows it
 * until the named window is up.
 */
#include "tests/shop/ShippedOfferTest.h"

using namespace Game::Offers;

namespace Kit {

OfferControllerPtr ShippedOfferTest::Controller(std::string_view type) {
    for (const OfferControllerPtr& controller : Offers().Controllers()) {
        if (controller->Config()->Type() == type) {
            return controller;
        }
    }
    // Throws instead of returning null, since Produce calls through the result at once.
    throw std::runtime_error(fmt::format("No offer {} is registered", type));
}

OfferModelPtr ShippedOfferTest::Produce(std::string_view type) {
    const OfferControllerPtr controller = Controller(type);
    const OfferModelPtr offer = controller->Produce("Test", nullptr);
    // A null offer fails the test but is still returned.
    EXPECT_TRUE(offer) << type;
    Step();
    return offer;
}

void ShippedOfferTest::Display(const OfferModelPtr& offer, std::string_view window, std::string_view picture) {
    WaitForInput();
    EXPECT_TRUE(offer->Display("Test"));
    WaitForWindow(window, picture);
}

} // namespace Kit
