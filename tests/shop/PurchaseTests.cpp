#include "foundation/Core.Common/Persistence.h"
#include "shop/Core.Purchasing/PurchaseManager.h"
#include "tests/shop/ShopTest.h"

namespace {

using namespace Core;
using namespace Core::Purchasing;

class PurchaseTest : public Kit::ShopTest {
public:
    Task<PurchaseResult> Buy() {
        WaitUntil([&] { return Get<PurchaseManager>().GetProduct(SmallGems); });
        return Get<PurchaseManager>().Purchase("bank", *Get<IProductConfig>().GetProduct(SmallGems), {});
    }
};

TEST_F(PurchaseTest, OnlyACancellationForgetsThePurchase) {
    Boot();
    ExpectError("[Purchase] Failure");
    for (const auto reason : {StoreFailureReason::UserCancelled, StoreFailureReason::PaymentDeclined}) {
        Store().Refusal = reason;
        const PurchaseResult result = Await(Buy());
        EXPECT_EQ(result.Status, PurchaseStatus::Failure);
        EXPECT_EQ(result.Reason, reason);
        EXPECT_EQ(Get<InventoryManager>().GetPurchase(SmallGems) == nullptr,
                  reason == StoreFailureReason::UserCancelled);
        RunFor(1);
    }
    EXPECT_EQ(Payments(), 0);
}

TEST_F(PurchaseTest, APaymentAfterThePlayerGaveUpIsStillGranted) {
    Boot();
    ExpectError("[Purchase] Cancelled");
    const Task<PurchaseResult> purchase = Buy();
    EXPECT_THROW(Buy().Result(), StateError);
    WaitFor("TestSheet");
    Store().Stalls = true;
    Tap("TestSheet/Pay");
    RunFor(32);
    Tap(Vec2(270, 480));
    EXPECT_EQ(Await(purchase).Status, PurchaseStatus::Timeout);
    Store().Stalls = false;
    WaitUntil([&] { return Payments() == 1; });
    Reboot();
    Collect();
    EXPECT_EQ(Amount("Gem"), 180);
}

TEST_F(PurchaseTest, ADamagedInventoryStartsEmpty) {
    Boot();
    for (const char* text : {"null", "{\"Purchases\": [nu", "{\"Purchases\": [null], \"Unhandled\": [null]}"}) {
        Persistence::Save(InventoryManager::INVENTORY_FILE, text);
        Reboot();
        EXPECT_EQ(Get<InventoryManager>().GetPurchase(SmallGems), nullptr);
    }
    EXPECT_EQ(Logged().Count("[Inventory] Exception while reading"), 1);
}

TEST_F(PurchaseTest, EveryProductOfTheBackendIsKnownToTheStoreAndTheFallbackList) {
    Boot();
    const auto& products = Get<IProductConfig>().Products();
    EXPECT_EQ(products.size(), Get<PurchasingSettings>().Catalog().size());
    for (const Product& product : products) {
        const Product fallback = Require(Get<PurchasingSettings>().Config()->GetProduct(product.ID));
        EXPECT_EQ(fallback.Evaluate(), product.Evaluate());
        EXPECT_FLOAT_EQ(float(Store().Prices.at(product.ID)), product.USD);
    }
}

TEST_F(PurchaseTest, APriceWithoutANumberIsReadFromItsText) {
    Boot();
    EXPECT_EQ(PurchaseMetadata::Of({.PriceString = "0,99 €"}).Price, 0.99);
    EXPECT_EQ(PurchaseMetadata::Of({.PriceString = "1.234,56"}).Price, 0);
}

/// Frames after the press on "Pay". From the last of them on, the reward is stored, and its own tests take over.
class InterruptedPurchaseTest : public PurchaseTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedPurchaseTest, WhatWasPaidIsGrantedOnce) {
    Boot();
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    Press(ScreenPointOf(WaitFor("TestSheet/Pay")));
    Store().Latency = 1.5 * FrameSeconds;
    Release();
    Step(GetParam());
    const int paid = Store().PendingCount() + Payments();
    ASSERT_TRUE(GetParam() < 2 || paid == 1);
    Logged().AllowError("[Purchase] Cancelled"); // The waiting screen goes down with the game.
    Kill();

    Boot();
    WaitUntil([&] { return Store().PendingCount() == 0; });
    Reboot();
    if (paid > 0) {
        Collect();
    }
    EXPECT_EQ(Payments(), paid);
    EXPECT_EQ(Amount("Gem"), 100 + 80 * paid);
}

INSTANTIATE_TEST_SUITE_P(Frames, InterruptedPurchaseTest, testing::Range(0, 5));

} // namespace
