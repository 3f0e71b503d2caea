/*
 * Plays through the shop with a promoted offer in it and reads the result from the card, the
 * offer's status and the reported events. An offer is produced after the boot and before the shop
 * opens. Ending an offer and disposing of its model are separate steps here, with the open window
 * standing between them.
 */
#include "tests/shop/ShippedOfferTest.h"

namespace {

using namespace Game::Offers;
using BankOfferTest = Kit::ShippedOfferTest;

TEST_F(BankOfferTest, APromotedOfferIsSoldInTheShopUntilItIsBoughtOut) {
    Boot();
    const OfferModelPtr offer = Produce("TreasureOffer");
    OpenShop("BankTab", "shop-offer");
    EXPECT_TRUE(TryFind("Offers/BankOfferCard"));
    EXPECT_EQ(Events("offer_display").size(), 1u);
    Tap("Offers/BankOfferCard/Buy");
    Tap("TestSheet/Pay");
    WaitForWindow("RewardScreen");
    Collect();
    WaitUntil([&] { return !TryFind("Offers/BankOfferCard"); });
    EXPECT_EQ(Amount("Gem"), 1600);
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
    EXPECT_TRUE(TryFind("BankWindow"));
}

TEST_F(BankOfferTest, EachOpeningReportsTheOfferAndHoldsItUntilTheShopCloses) {
    Boot();
    const OfferModelPtr offer = Produce("TreasureOffer");
    OpenShop();
    offer->Fulfill(OfferStatus::Timeout, "test");
    RunFor(1);
    EXPECT_FALSE(offer->IsDispose());
    EXPECT_TRUE(TryFind("Offers/BankOfferCard"));
    PressKey(Engine::Key::Escape);
    WaitUntilGone("BankWindow");
    WaitUntil([&] { return offer->IsDispose(); });

    Produce("TreasureOffer");
    OpenShop();
    PressKey(Engine::Key::Escape);
    WaitUntilGone("BankWindow");
    OpenShop();
    // Three openings give three events: one for the first offer and two for the second, which is
    // reported again although it is the same offer.
    EXPECT_EQ(Events("offer_display").size(), 3u);
    EXPECT_EQ(Events("offer_display").back()["source"], "Bank");
}

TEST_F(BankOfferTest, AnOfferWithoutItsPromotionIsNotInTheShop) {
    Boot();
    Produce("StarterOffer");
    WaitForWindow("StarterWindow"); // It shows itself.
    PressKey(Engine::Key::Escape);
    WaitUntilGone("StarterWindow");
    OpenShop();
    EXPECT_FALSE(TryFind("Offers/BankOfferCard"));
    EXPECT_EQ(Events("offer_display").size(), 1u); // Its window's.
}

} // namespace
