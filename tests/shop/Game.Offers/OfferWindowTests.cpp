#include "tests/shop/OfferTest.h"

namespace {

using namespace Game::Offers;
using OfferWindowTest = Kit::OfferTest;

TEST_F(OfferWindowTest, Look) {
    Boot();
    RunFor(1);
    for (const char* type : {"StarterOffer", "BoostersOffer", "VideoOffer", "TreasureOffer"}) {
        const auto offer = Produce(type);
        RunFor(1);
        SaveCapture(std::string("hud-") + type);
        const std::string window = std::string(type).replace(std::string(type).find("Offer"), 5, "Window");
        Display(offer, window, window);
        PressKey(Engine::Key::Escape);
        WaitUntilGone(window);
    }
}

} // namespace
