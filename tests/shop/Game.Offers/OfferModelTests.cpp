/*
 * Drives offer models through production, purchase, reward and end in a running game. Tests that
 * need offers of their own describe them as JSON, hand them to Define, then call Boot and Produce
 * in that order; the others play with the offer the test kit supplies. A purchase only yields a
 * result, and ApplyReward is a second step that grants and shows what was bought. Outcomes are
 * checked on the returned result, the offer's record, the messages heard, the tracked events and
 * the texts on screen.
 */
#include "app/Core.ActionQueue/ActionQueue.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

class OfferModelTest : public Kit::OfferTest {
public:
    // Doubled braces come out of fmt as single ones, and only the bare pairs take arguments. The
    // price is pasted unquoted between the brackets, so it must be complete JSON for one or more
    // packs. The reward is 10 coins whatever the price.
    static std::string Pack(std::string_view id, int limit, std::string_view price = "") {
        return fmt::format(R"({{"__type": "OfferProductPack", "ID": "{}", "Limit": {}, "Price": [{}],
            "Reward": {{"Entries": [{{"Item": {{"Pack": {{"__type": "ConsumablePack",
            "Reference": "settings/items/Coin", "Amount": 10}}}}}}]}}}})",
                           id, limit, price);
    }
    // The limit here counts purchases across the whole segment, apart from each product's own
    // limit. The tests pass -1 where the segment itself must not end the offer, and the products
    // are pasted in as ready JSON objects.
    static std::string Segment(int limit, const std::vector<std::string>& products) {
        return fmt::format(
            R"([{{"__type": "PluralProductOfferSegment", "GUID": "s1", "Limit": {}, "Products": [{}]}}])", limit,
            fmt::join(products, ", "));
    }
};

TEST_F(OfferModelTest, EachProductIsBoughtUpToItsLimitAndTheLastEndsTheOffer) {
    Boot();
    const OfferModelPtr offer = Produce();
    const int coins = Amount("Coin");
    const OfferPurchase first = Buy(offer, "first");
    EXPECT_EQ(first.Result, OfferPurchase::SUCCESS);
    EXPECT_FALSE(offer->IsFulfill());
    // The purchase alone has not granted the coin; this call does, and the wait below allows the
    // grant some frames to arrive.
    offer->ApplyReward(first, true);
    WaitUntil([&] { return Amount("Coin") == coins + 1; });

    // A product that is bought out is refused before anything is paid or stored.
    const std::size_t stored = Record<Rewards::RewardProfile>().Records().size();
    EXPECT_EQ(Buy(offer, "first").Result, OfferPurchase::FAILURE);
    EXPECT_EQ(Record<Rewards::RewardProfile>().Records().size(), stored);
    WaitForWindow("AlertWindow");

    // Throws away what was heard during the first purchase, so that the exact list below holds
    // only the messages of the second.
    TakeHeard();
    EXPECT_EQ(Buy(offer, "second").Result, OfferPurchase::SUCCESS);
    // With "first" already bought out, "second" was the last product open, so the offer ends
    // inside the purchase, before any reward is applied.
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"first", "second"}));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("SUCCESS trial_1", "FULFILL trial_1"));
    // An ended offer is no longer found as a live model, although the test still holds its
    // pointer.
    EXPECT_EQ(Model(), nullptr);
}

TEST_F(OfferModelTest, ASegmentLimitEndsTheOfferBeforeItsProductsRunOut) {
    Kit::OfferSpec offer{"trial"};
    // A product limit of 0 means unlimited, so neither pack can ever run out. Only the segment's
    // limit of 1 can end the offer, which it does after a single purchase.
    offer.Segmentation = Segment(1, {Pack("first", 0), Pack("second", 0)});
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    EXPECT_EQ(Buy(model, "first").Result, OfferPurchase::SUCCESS);
    EXPECT_EQ(model->Status(), OfferStatus::Success);
}

TEST_F(OfferModelTest, APackThePlayerCannotAffordChangesNothing) {
    Kit::OfferSpec offer{"trial"};
    // The price of 5000 gems is far beyond what a new player owns, so the purchase has to fail at
    // payment, not at a limit.
    offer.Segmentation = Segment(
        -1, {Pack("dear", 1, R"({"__type": "ConsumablePack", "Reference": "settings/items/Gem", "Amount": 5000})")});
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    const int gems = Amount("Gem");
    EXPECT_EQ(Buy(model, "dear").Result, OfferPurchase::FAILURE);
    EXPECT_EQ(Amount("Gem"), gems);
    // A failed purchase must not be recorded, or it would use up the pack's limit of 1.
    EXPECT_TRUE(model->Record()->Purchases().empty());
    WaitForWindow("AlertWindow");
    EXPECT_EQ(Events("offer_purchase_failure").size(), 1u);
}

TEST_F(OfferModelTest, ARewardWithNothingToShowStillEndsItsScreen) {
    Kit::OfferSpec offer{"trial"};
    // The reward has no entries at all, so there is nothing for a reward screen to list.
    offer.Segmentation = Segment(-1, {R"({"__type": "OfferProductPack", "ID": "empty", "Reward": {}})"});
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    const OfferPurchase purchase = Buy(model, "empty");
    ASSERT_EQ(purchase.Result, OfferPurchase::SUCCESS);
    // ApplyReward still returns an object to wait on. Its hide must complete although no window
    // ever opened, or a caller waiting for the screen to close would hang.
    Await(model->ApplyReward(purchase, false)->HideCompletion(), 1);
    EXPECT_FALSE(TryFind("RewardScreen"));
}

TEST_F(OfferModelTest, AFreePackIsShownAsAGiftABoughtOneAsAPurchaseAndAWatchedOneAsAPrize) {
    Kit::OfferSpec offer{"trial"};
    offer.Segmentation = Segment(
        -1, {Pack("free", 1),
             Pack("priced", 1, R"({"__type": "ConsumablePack", "Reference": "settings/items/Coin", "Amount": 5})")});
    // An offer paid for with adverts may sell packs as well.
    Kit::OfferSpec video{"video"};
    video.Type = "AdvertOfferConfig";
    video.Segmentation = Segment(-1, {Pack("free", 1), R"({"__type": "OfferProductAdvert", "ID": "watched",
        "Placement": {"ID": "video_watched", "Reward": {"Entries": [{"Item": {"Pack": {"__type": "ConsumablePack",
        "Reference": "settings/items/Coin", "Amount": 10}}}]}}})"});
    Define({offer, video});
    Boot();
    // It pays for the advert, and spares the test from watching one.
    Get<Items::ItemManager>().Apply({Items::Consumable(Items::ItemReference("settings/items/AdToken"), 1), "test"});
    // The first number of each case below is an index into this array: 0 for the trial offer, 1
    // for the advert offer.
    const OfferModelPtr models[] = {Produce("trial"), Produce("video")};
    // The product bought decides the texts, not the type of the offer: the last case takes a free
    // pack from the advert offer and still reads as a gift. Buying "priced" uses up the trial
    // offer, yet its reward is shown through the pointer held above.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "free", "A gift for you!", "Enjoy it, free of charge"},
        {0, "priced", "Thank you!", "Here is your purchase"},
        {1, "watched", "Thanks for watching!", "You earned this prize"},
        {1, "free", "A gift for you!", "Enjoy it, free of charge"},
    };
    for (const auto& [model, product, header, notice] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", models[model]->Type(), product));
        const OfferPurchase purchase = Buy(models[model], product);
        ASSERT_EQ(purchase.Result, OfferPurchase::SUCCESS);
        const auto screen = models[model]->ApplyReward(purchase, false);
        Await(screen->ShowCompletion());
        EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), header);
        EXPECT_EQ(Find<Label>("RewardScreen/Notice").Text(), notice);
        Collect();
        // Each case looks its labels up under the same window path, so this screen must be gone
        // before the next one opens.
        Await(screen->HideCompletion());
    }
}

// A quit while the screen is up leaves the reward stored, and the next start shows it again as it was first shown:
// also a payment, which the store's delivery stores before its offer does.
TEST_F(OfferModelTest, ARewardLeftOnItsScreenComesBackWithItsOwnTextsAfterAQuit) {
    Kit::OfferSpec offer{"trial"};
    offer.Segmentation = Segment(
        -1, {Pack("free", 1),
             Pack("priced", 1, R"({"__type": "ConsumablePack", "Reference": "settings/items/Coin", "Amount": 5})"),
             R"({"__type": "OfferProductIAP", "ID": "gems", "Limit": 1, "Product": {"ID": "example.tintrove.gems_1",
                "USD": 0.99, "Reward": {"Entries": [{"Item": {"Pack":
                {"__type": "ConsumablePack", "Reference": "settings/items/Gem", "Amount": 80}}}]}}})"});
    Kit::OfferSpec video{"video"};
    video.Type = "AdvertOfferConfig";
    video.Segmentation = Segment(-1, {R"({"__type": "OfferProductAdvert", "ID": "watched",
        "Placement": {"ID": "video_watched", "Reward": {"Entries": [{"Item": {"Pack": {"__type": "ConsumablePack",
        "Reference": "settings/items/Coin", "Amount": 10}}}]}}})"});
    Define({offer, video});
    Boot();
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"trial", "free", "A gift for you!", "Enjoy it, free of charge"},
        {"trial", "priced", "Thank you!", "Here is your purchase"},
        {"trial", "gems", "Thank you!", "Here is your purchase"},
        {"video", "watched", "Thanks for watching!", "You earned this prize"},
    };
    for (const auto& [name, product, header, notice] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, product));
        // The trial offer serves three cases with a restart after each. The first case produces
        // it, and the later ones pick up the live copy that came back from the stored profile.
        const OfferModelPtr model = Model(name) ? Model(name) : Produce(name);
        // It pays for the advert, and spares the test from watching one.
        Get<Items::ItemManager>().Apply({Items::Consumable(Items::ItemReference("settings/items/AdToken"), 1), "test"});
        // Every restart begins with a store that may not have listed its products yet, and "gems"
        // cannot be bought before it has.
        WaitUntil([&] { return Get<Purchasing::PurchaseManager>().GetProduct(SmallGems); });
        const Task<OfferPurchase> buying = model->Purchase(Product(*model, product), "Test");
        // The view makes this a comparison of text; two plain character pointers would compare
        // addresses. Only the money product opens the store's sheet and waits for a tap.
        if (std::string_view(product) == "gems") {
            Tap("TestSheet/Pay");
        }
        const OfferPurchase purchase = Await(buying);
        ASSERT_EQ(purchase.Result, OfferPurchase::SUCCESS);
        Await(model->ApplyReward(purchase, false)->ShowCompletion());
        ASSERT_EQ(Find<Label>("RewardScreen/Title").Text(), header);

        // Restarts before Collect, so the reward is still waiting in the profile when the game
        // comes up again.
        Reboot();
        WaitForWindow("RewardScreen");
        EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), header);
        EXPECT_EQ(Find<Label>("RewardScreen/Notice").Text(), notice);
        Collect();
        WaitUntilGone("RewardScreen");
        // Collecting must remove the stored reward, or the next start would show it again and
        // disturb the following case.
        EXPECT_TRUE(Record<Rewards::RewardProfile>().Records().empty());
    }
}

TEST_F(OfferModelTest, MoneyProductsAreBoughtInTheStore) {
    Kit::OfferSpec offer{"trial"};
    offer.Segmentation = Segment(-1, {R"({"__type": "OfferProductIAP", "ID": "gems", "Limit": 0, "Product": {
        "ID": "example.tintrove.gems_1", "USD": 0.99, "Reward": {"Entries": [{"Item": {"Pack":
        {"__type": "ConsumablePack", "Reference": "settings/items/Gem", "Amount": 80}}}]}}})"});
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    WaitUntil([&] { return Get<Purchasing::PurchaseManager>().GetProduct(SmallGems); });

    // Makes the store answer as if the player had backed out. That is reported as CANCEL with an
    // event of its own, not as FAILURE, but still raises the alert.
    Store().Refusal = Purchasing::StoreFailureReason::UserCancelled;
    EXPECT_EQ(Buy(model, "gems").Result, OfferPurchase::CANCEL);
    EXPECT_EQ(Events("offer_purchase_cancel").size(), 1u);
    WaitForWindow("AlertWindow");
    Tap("AlertWindow/Close");
    WaitUntilGone("AlertWindow");

    Store().Refusal.reset();
    // Started without waiting, because the task can only finish once the sheet has been paid
    // below.
    const Task<OfferPurchase> purchase = model->Purchase(Product(*model, "gems"), "Test");
    Tap("TestSheet/Pay");
    const OfferPurchase bought = Await(purchase);
    ASSERT_EQ(bought.Result, OfferPurchase::SUCCESS);
    // Read after the payment but before the reward is applied, so the 80 gems are shown to come
    // from ApplyReward and not from the payment.
    const int gems = Amount("Gem");
    Await(model->ApplyReward(bought, false)->ShowCompletion());
    Collect();
    EXPECT_EQ(Amount("Gem"), gems + 80);
    const std::vector<Properties> successes = Events("offer_purchase_success");
    // The cancelled attempt before must not have been counted as a success.
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0]["payload"], bought.Payload);
}

TEST_F(OfferModelTest, AHandedOverPurchaseCountsOnlyForAProductOfTheSegment) {
    Kit::OfferSpec offer{"trial"};
    offer.Segmentation = Segment(-1, {R"({"__type": "OfferProductIAP", "ID": "gems", "Product": {
        "ID": "example.tintrove.gems_1", "USD": 0.99}})"});
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    TakeHeard();
    Purchasing::Product stranger;
    stranger.ID = "example.tintrove.gems_2";
    // The purchase names this very offer, "trial_1", but its product belongs to none in the
    // segment, so it is turned down.
    EXPECT_FALSE(model->Handle(Purchasing::Purchase("trial_1", stranger)));
    Purchasing::Product ours;
    ours.ID = SmallGems;
    // Only the store ID is filled in, so the ID alone is enough to match the segment's product.
    // This one purchase also ends the offer.
    EXPECT_TRUE(model->Handle(Purchasing::Purchase("trial_1", ours)));
    EXPECT_EQ(model->Status(), OfferStatus::Success);
    // A purchase handed over this way announces the end of the offer but no "SUCCESS", unlike one
    // bought through the model.
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("FULFILL trial_1"));
    WaitUntil([&] { return !Events("offer_purchase_success").empty(); });
    EXPECT_EQ(Events("offer_purchase_success")[0]["source"], "inventory");
}

TEST_F(OfferModelTest, AShownWindowIsCountedOnceAndHoldsTheOfferUntilItCloses) {
    Boot();
    const OfferModelPtr offer = Produce();
    const std::shared_ptr<UI::IUILifecycle> window = offer->Display("Test");
    ASSERT_NE(window, nullptr);
    // A second request while the window is pending returns the same window, which is why one
    // display is counted below.
    EXPECT_EQ(offer->Display("Test"), window);
    Await(window->ShowCompletion());
    EXPECT_EQ(offer->Record()->DisplayCount(), 1);
    EXPECT_TRUE(offer->Mutex());
    EXPECT_EQ(offer->Record()->DisplayTimestamp(), TimeMachine::NowUnixSeconds());

    // Ends the offer under its open window. The model leaves the live offers at once but is not
    // disposed while the window still uses it.
    offer->Fulfill(OfferStatus::Failure, "Test");
    RunFor(1);
    EXPECT_EQ(Model(), nullptr);
    EXPECT_FALSE(offer->IsDispose());
    WaitForInput();
    Tap("ProbeOfferWindow/Close");
    Await(window->HideCompletion());
    WaitUntil([&] { return offer->IsDispose(); });
    EXPECT_FALSE(offer->Mutex());
    const std::vector<Properties> displays = Events("offer_display");
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0]["offer_id"], "trial_1");
    EXPECT_EQ(displays[0]["offer_type"], "trial");
    EXPECT_EQ(displays[0]["segment"], "None");
    // The event keeps the status from the moment of showing, not the Failure that was set later.
    EXPECT_EQ(displays[0]["status"], "Initial");
    EXPECT_EQ(displays[0]["source"], "Test");
    EXPECT_FALSE(displays[0].ContainsKey("campaign"));
}

TEST_F(OfferModelTest, AWindowThatTheQueueDropsLetsTheOfferGo) {
    Boot();
    WaitForInput();
    const OfferModelPtr offer = Produce();
    const std::shared_ptr<UI::IUILifecycle> window = offer->Display("Test");
    // Drops the queued window before it has opened. The hold that Display took must be released
    // all the same, or the offer could never be disposed after it ends.
    Get<ActionQueue>().Terminate();
    RunFor(0.5);
    EXPECT_FALSE(offer->Mutex());
    offer->Fulfill(OfferStatus::Failure, "Test");
    WaitUntil([&] { return offer->IsDispose(); });
}

} // namespace
