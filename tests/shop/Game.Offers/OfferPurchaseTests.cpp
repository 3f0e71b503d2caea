#include "economy/Core.Rewards/RewardProfile.h"
#include "foundation/Core.Common/Persistence.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

/// Frames from the start of an offer's money purchase to the end of its grant.
constexpr int PurchaseFrames = 85;

/// Stops the game at one frame of an offer's money purchase, and plays on from what is on disk.
class InterruptedOfferPaymentTest : public Kit::OfferTest, public testing::WithParamInterface<int> {
public:
    InterruptedOfferPaymentTest() {
        Kit::OfferSpec offer{"trial"};
        offer.Segmentation = R"([{"__type": "PluralProductOfferSegment", "GUID": "s1", "Products": [
            {"__type": "OfferProductIAP", "ID": "gems", "Limit": 0, "Product": {"ID": "example.tintrove.gems_1",
            "USD": 0.99, "Reward": {"Entries": [{"Item": {"Pack":
            {"__type": "ConsumablePack", "Reference": "settings/items/Gem", "Amount": 80}}}]}}}]}])";
        Define({offer});
    }
};

TEST_P(InterruptedOfferPaymentTest, WhatWasPaidIsGrantedAndCountedOnce) {
    Boot();
    const OfferModelPtr offer = Produce();
    WaitUntil([&] { return Get<Purchasing::PurchaseManager>().GetProduct(SmallGems); });
    // The offer's record is on disk.
    WaitUntil([&] {
        return Persistence::Load(Core::Profile::FILE_NAME).value_or("").find(offer->Config()->Reference().Guid()) !=
               std::string::npos;
    });
    Logged().AllowError("[Purchase] Cancelled");
    StopAfter(GetParam());
    const int start = FramesRun();
    try {
        const Task<OfferPurchase> purchase = offer->Purchase(Product(*offer, "gems"), "Test");
        Tap("TestSheet/Pay");
        const OfferPurchase bought = Await(purchase);
        ASSERT_EQ(bought.Result, OfferPurchase::SUCCESS);
        offer->ApplyReward(bought, false);
        Collect();
        Step();
        EXPECT_EQ(GetParam(), PurchaseFrames) << "The flow ended after " << FramesRun() - start << " frames";
    } catch (const Kit::Stopped&) {
        ASSERT_LT(GetParam(), PurchaseFrames) << "The flow outlasts the frames that are tried";
    }
    StopAfter(std::nullopt);
    Kill();

    Boot();
    WaitUntil([&] { return Store().PendingCount() == 0; });
    Reboot();
    if (!Record<Rewards::RewardProfile>().Records().empty()) {
        Collect();
    }
    const int paid = Store().ChargedCount();
    EXPECT_EQ(Payments(), paid);
    EXPECT_EQ(Amount("Gem"), 100 + 80 * paid);
    const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::ssize(record->Purchases()), paid);
}

INSTANTIATE_TEST_SUITE_P(Frames, InterruptedOfferPaymentTest, testing::Range(0, PurchaseFrames + 1));

} // namespace
