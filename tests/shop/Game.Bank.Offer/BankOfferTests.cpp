#include "tests/shop/OfferTest.h"

namespace {

using namespace Game::Offers;
using BankOfferTest = Kit::OfferTest;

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

} // namespace
