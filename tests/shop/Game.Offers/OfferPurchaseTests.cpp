#include "economy/Core.Rewards/RewardProfile.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "shop/Core.Purchasing/InventoryManager.h"
#include "tests/kit/FailingDisk.h"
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

protected:
    /// Buys the offer's gems in its window and collects what they grant.
    void PayAndCollect(const OfferModelPtr& offer) {
        const Task<OfferPurchase> purchase = offer->Purchase(Product(*offer, "gems"), "Test");
        Tap("TestSheet/Pay");
        const OfferPurchase bought = Await(purchase);
        ASSERT_EQ(bought.Result, OfferPurchase::SUCCESS);
        offer->ApplyReward(bought, false);
        Collect();
    }

    /// Starts the game and produces the offer, once its product is on sale and its record is on disk.
    OfferModelPtr BootWithStoredOffer() {
        Boot();
        OfferModelPtr offer = Produce();
        WaitUntil([&] { return Get<Purchasing::PurchaseManager>().GetProduct(SmallGems); });
        WaitUntil([&] {
            return Persistence::Load(Core::Profile::FILE_NAME).value_or("").find(offer->Config()->Reference().Guid()) !=
                   std::string::npos;
        });
        return offer;
    }
};

TEST_P(InterruptedOfferPaymentTest, WhatWasPaidIsGrantedAndCountedOnce) {
    const OfferModelPtr offer = BootWithStoredOffer();
    Logged().AllowError("[Purchase] Cancelled");
    StopAfter(GetParam());
    const int start = FramesRun();
    try {
        PayAndCollect(offer);
        ASSERT_FALSE(HasFatalFailure());
        Step();
        EXPECT_EQ(GetParam(), PurchaseFrames) << "The flow ended after " << FramesRun() - start << " frames";
    } catch (const Kit::Stopped&) {
        ASSERT_LT(GetParam(), PurchaseFrames) << "The flow outlasts the frames that are tried";
    }
    StopAfter(std::nullopt);
    Kill();

    PlayOnFromDisk();
    const int paid = Store().ChargedCount();
    EXPECT_EQ(Payments(), paid);
    EXPECT_EQ(Amount("Gem"), 100 + 80 * paid);
    const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::ssize(record->Purchases()), paid);
}

INSTANTIATE_TEST_SUITE_P(Frames, InterruptedOfferPaymentTest, testing::Range(0, PurchaseFrames + 1));

class OfferPaymentSaveTest : public InterruptedOfferPaymentTest {
protected:
    void Configure(Engine::Platform& platform) override {
        InterruptedOfferPaymentTest::Configure(platform);
        platform.Files = _disk;
    }

    /// The purchases that no offer has taken yet, as "Inventory.json" holds them.
    static std::size_t StoredUnhandled() {
        const Persistence::Text text = Persistence::Load(Purchasing::InventoryManager::INVENTORY_FILE);
        return text ? Json::Deserialize<Purchasing::Inventory>(*text).value_or(Purchasing::Inventory()).Unhandled.size()
                    : 0;
    }

    std::shared_ptr<Kit::FailingDisk> _disk = std::make_shared<Kit::FailingDisk>();
};

/// Paid and granted in the offer's window while the profile cannot be written, so that the grant is lost with the run;
/// the store delivers it again at the next start, where it is still the offer's purchase and counts against its limit.
TEST_F(OfferPaymentSaveTest, APaymentWhoseGrantDidNotReachTheDiskIsTheOffersAgainWhenItComesBack) {
    const OfferModelPtr offer = BootWithStoredOffer();
    Logged().AllowError("[Persistent] Exception");
    Logged().AllowError("[Purchase] Cancelled");
    ExpectError("[Purchase] Profile not saved, the store delivers again: " + SmallGems);
    _disk->Arm(0, Kit::FailingDisk::Always, std::string(Core::Profile::FILE_NAME) + ".tmp");
    PayAndCollect(offer);
    ASSERT_FALSE(HasFatalFailure());
    Step(2);
    EXPECT_EQ(Store().PendingCount(), 1);
    Kill();

    _disk->Mend();
    PlayOnFromDisk();
    EXPECT_EQ(Store().ChargedCount(), 1);
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Amount("Gem"), 180);
    const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::ssize(record->Purchases()), 1) << "the delivery came back as the offer's";
    EXPECT_EQ(StoredUnhandled(), 0);
}

/// Paid in one run; delivered in the next, whose profile cannot be written although the list of purchases can; and
/// delivered again in a third.
TEST_F(OfferPaymentSaveTest, ARedeliveryAfterAFailedProfileWriteIsGrantedAndCountedOnce) {
    const OfferModelPtr offer = BootWithStoredOffer();
    const Task<OfferPurchase> purchase = offer->Purchase(Product(*offer, "gems"), "Test");
    Press(ScreenPointOf(WaitFor("TestSheet/Pay")));
    Store().Stalls = true;
    Release();
    ASSERT_EQ(Store().PendingCount(), 1);
    Step(2);
    Logged().AllowError("[Purchase] Cancelled");
    Kill();

    Logged().AllowError("[Persistent] Exception");
    ExpectError("[Purchase] Profile not saved, the store delivers again: " + SmallGems);
    // The profile is read, but every write of it fails on the copy that would be renamed into place.
    _disk->Arm(0, Kit::FailingDisk::Always, std::string(Core::Profile::FILE_NAME) + ".tmp");
    Launch();
    WaitUntil([&] { return Logged().Has("[Purchase] Profile not saved"); });
    Step(2);
    EXPECT_EQ(Store().PendingCount(), 1);
    ASSERT_EQ(StoredUnhandled(), 1); // No offer was there to take it.
    Kill();

    _disk->Mend();
    PlayOnFromDisk();
    // And no later start finds anything more to grant.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Store().ChargedCount(), 1);
        EXPECT_EQ(Payments(), 1);
        EXPECT_EQ(Amount("Gem"), 180);
        const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::ssize(record->Purchases()), 1);
        EXPECT_EQ(StoredUnhandled(), 0);
        Reboot();
        EXPECT_FALSE(TryFind("RewardScreen"));
    }
}

} // namespace
