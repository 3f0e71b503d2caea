/*
 * Feeds store pages to the backend and compares the products and items that the bank store makes
 * of them. The store is filled during the boot, so pages are either added in Arrange or published
 * later by starting the backend again. Slots that cannot be mapped are skipped one by one with a
 * warning, whereas a store that is too large is refused as a whole.
 */
#include "foundation/Core.Json/Json.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "liveops/Game.Bank.Balancy/BalancyBankStore.h"
#include "tests/kit/game/ServicesTest.h"

namespace {

using namespace Core;
using namespace Game::Bank;

class BankStoreTest : public Kit::ServicesTest {
public:
    BalancyBankStore& Store() { return Get<BalancyBankStore>(); }
    std::vector<std::string> ItemIDs() {
        std::vector<std::string> ids;
        for (const auto& item : Store().GetItems()) {
            ids.push_back(item->ID());
        }
        return ids;
    }
};

TEST_F(BankStoreTest, WhatTheSettingsCannotMapIsLeftOut) {
    Arrange = [&] {
        // Each of the first four slots has one thing that cannot be mapped: the currency "ruby", a
        // missing price, the item "unseen" and a price without an ID. The product in the last slot
        // is kept, less its ruby reward.
        Backend().Published.Store.push_back(*Json::Deserialize<LiveOps::StorePage>(R"({"slots": [
            {"inGame": {"itemID": "coins_1", "inGamePrice": [{"inGameID": "ruby", "count": 5}]}, "reward": []},
            {"inGame": {"itemID": "coins_2", "inGamePrice": []}, "reward": []},
            {"inGame": {"itemID": "unseen", "inGamePrice": [{"inGameID": "gem", "count": 5}]}, "reward": []},
            {"inGame": {"itemID": "coins_3", "inGamePrice": [{}]}, "reward": []},
            {"product": {"productID": "example.tintrove.trial", "price": 0.99},
             "reward": [{"inGameID": "ruby", "count": 1}, {"inGameID": "gem", "count": 80}]}
        ]})"));
    };
    Boot();
    for (const std::string id : {"coins_1", "coins_2", "coins_3", "unseen"}) {
        EXPECT_TRUE(Logged().Has("[Bank] Store item " + id + " is skipped", LogLevel::Warning)) << id;
    }
    EXPECT_TRUE(Logged().Has("[Bank] Backend item ruby is skipped: it is not mapped", LogLevel::Warning));
    const std::vector<std::string> items = ItemIDs();
    // An item with this ID is still in the store from elsewhere; the skipped slot must not add a
    // second.
    EXPECT_EQ(std::ranges::count(items, "coins_1"), 1);
    EXPECT_EQ(std::ranges::count(items, "unseen"), 0);

    const auto trial = std::ranges::find(Store().Products(), "example.tintrove.trial", &Purchasing::Product::ID);
    ASSERT_NE(trial, Store().Products().end());
    // Of the two rewards just the 80 gems are left, so the product is worth 80.
    EXPECT_EQ(trial->Reward->Packs().size(), 1u);
    EXPECT_EQ(trial->Evaluate(), 80);
    EXPECT_NE(Get<IBankManager>().Show("test", BankReason::User, {}, {}), nullptr);
}

TEST_F(BankStoreTest, ASecondReadReplacesTheFirst) {
    Boot();
    const std::size_t products = Store().Products().size();
    const std::vector<std::string> items = ItemIDs();
    ASSERT_GT(products, 0u);
    ASSERT_FALSE(items.empty());
    // Were the second read to append to the first, both lists would come out twice as long.
    Store().RequestStoreProducts();
    EXPECT_EQ(Store().Products().size(), products);
    EXPECT_EQ(ItemIDs(), items);
}

TEST_F(BankStoreTest, AStoreFarLargerThanADesignersIsRefusedAndTheLastOneStays) {
    Boot();
    const std::size_t products = Store().Products().size();
    const std::vector<std::string> items = ItemIDs();
    ASSERT_GT(products, 0u);

    // 4,000 pages with one slot each count as 8,000; the reward lists are empty and the price of a
    // product is not counted.
    Backend().Published.Store.assign(4000, *Json::Deserialize<LiveOps::StorePage>(R"({"slots": [
        {"product": {"productID": "example.tintrove.trial", "price": 0.99}, "reward": []}]})"));
    Logged().ExpectError("[Bank] The backend's store is refused: it has 8000 pages, slots, prices and rewards");
    // Starting the backend again with the same options is what delivers the new store. Its refusal
    // must leave the products and items of the first one untouched.
    Await(Backend().Start(*Backend().Options()));
    EXPECT_EQ(Store().Products().size(), products);
    EXPECT_EQ(ItemIDs(), items);
}

} // namespace
