/*
 * Tests offers whose products are paid for with a watched advert, or with an ad token in its
 * place. The fixture plays the viewer: it waits for the test advert, lets time run and closes it,
 * and it counts displays in the advert journal. What the backend serves is set through Arrange
 * before a boot, and it stays in force for later reboots until Arrange is replaced. The last test
 * builds on that, moving from broken balances back to the designed one while the player's profile
 * is kept.
 */
#include "adverts/Core.Advert/AdvertJournal.h"
#include "shop/Game.Offers/UI/OfferProductListView.h"
#include "standins/Mediation/MediationStandIn.h"
#include "tests/shop/ShippedOfferTest.h"

namespace {

using namespace Game::Offers;

class AdvertOfferTest : public Kit::ShippedOfferTest {
public:
    // The advert is closed by a tap however long it ran; the seconds before the tap decide whether
    // it counts as watched.
    void Watch(double seconds) {
        WaitFor("TestAdvert");
        RunFor(seconds);
        Tap("TestAdvert/Close");
        WaitUntilGone("TestAdvert");
    }
    // The extra half second puts the tap past the advert's end instead of right on it.
    void WatchToEnd() { Watch(StandIns::MediationStandIn::AdvertSeconds + 0.5); }
    // A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void Give(const std::string& item, int amount) {
        ASSERT_TRUE(Get<Core::Items::ItemManager>().Apply(
            {Core::Items::Consumable(Core::Items::ItemReference("settings/items/" + item), amount), "test"}));
    }
    // The journal adds up over the whole test, so callers compare against a running total.
    int Displays() {
        int count = 0;
        for (const auto& entry : Get<Core::Advert::AdvertJournalKeeper>().Journal().Entries) {
            count += entry.Action == Core::Advert::AdvertAction::Display ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AdvertOfferTest, AWatchedAdvertPaysAndOneClosedEarlyPaysNothingAndSaysNothing) {
    Boot();
    const OfferModelPtr offer = Produce("VideoOffer");
    Display(offer, "VideoWindow", "offer-video");
    Tap("VideoWindow/AdvertProduct/Buy");
    Watch(1);
    RunFor(1);
    EXPECT_EQ(Amount("Coin"), 1000);
    EXPECT_FALSE(TryFind("AlertWindow"));
    EXPECT_EQ(Events("offer_purchase_failure").size(), 1u);
    EXPECT_TRUE(TryFind("VideoWindow"));

    WaitForInput();
    Tap("VideoWindow/AdvertProduct/Buy");
    WatchToEnd();
    Collect();
    // The first, short watch left the 1000 coins alone; the full one adds 300.
    EXPECT_EQ(Amount("Coin"), 1300);
    EXPECT_EQ(offer->Record()->Purchases(), std::vector<std::string>{"video_coins"});

    // A purchase without a product fails quietly: the one failure event counted below is still
    // that of the advert closed early.
    EXPECT_EQ(Await(offer->Purchase(nullptr, "test")).Result, OfferPurchase::FAILURE);
    RunFor(1);
    EXPECT_FALSE(TryFind("AlertWindow"));
    EXPECT_EQ(Events("offer_purchase_failure").size(), 1u);
}

TEST_F(AdvertOfferTest, AnAdTokenPaysInPlaceOfTheAdvertAndEveryWatchCountsAsAPurchase) {
    Boot();
    Give("AdToken", 4);
    const OfferModelPtr offer = Produce("VideoOffer");
    // From the offer's text down to its first card, whatever is left to buy.
    const auto gap = [&] {
        return ScreenPointOf(Find("VideoWindow/Text")).y - ScreenPointOf(Find("VideoWindow/AdvertProduct")).y;
    };
    float full = 0;
    for (int watch = 0; watch < 3; ++watch) {
        Display(offer, "VideoWindow");
        EXPECT_EQ(Find<OfferProductListView>("VideoWindow/Products").ActiveInstances().size(), 2u);
        // Overwritten on each round with two cards showing; the last value is compared once a
        // single card is left.
        full = gap();
        Tap("VideoWindow/AdvertProduct/Buy"); // Coins, three times.
        Collect();
        WaitUntilGone("VideoWindow");
    }
    EXPECT_FALSE(TryFind("TestAdvert"));
    // Three purchases of 300 on top of 1000. The fourth token then pays for the gems, which leaves
    // no tokens.
    EXPECT_EQ(Amount("Coin"), 1900);
    Display(offer, "VideoWindow");
    EXPECT_EQ(Find<OfferProductListView>("VideoWindow/Products").ActiveInstances().size(), 1u);
    RunFor(0.5);
    SaveCapture("offer-video-one-left");
    EXPECT_NEAR(gap(), full, 2);
    Tap("VideoWindow/AdvertProduct/Buy");
    Collect();
    EXPECT_EQ(Amount("Gem"), 120);
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
    EXPECT_EQ(Get<Core::Items::ItemManager>().GetAmount(Core::Items::ItemReference("settings/items/AdToken")), 0);
}

TEST_F(AdvertOfferTest, EachShowingOfTheWindowIsADisplayOfEveryPlacement) {
    Boot();
    const OfferModelPtr offer = Produce("VideoOffer");
    for (int showing = 1; showing <= 2; ++showing) {
        Display(offer, "VideoWindow");
        // The window has two placements, so the total goes 2, then 4.
        EXPECT_EQ(Displays(), 2 * showing);
        PressKey(Engine::Key::Escape);
        WaitUntilGone("VideoWindow");
    }
}

TEST_F(AdvertOfferTest, AnOfferMadeWhileAdvertsAreOffFailsAtOnce) {
    Arrange = [&] { Backend().Publish("advert_disabled", "true"); };
    Boot();
    const OfferModelPtr offer = Produce("VideoOffer");
    EXPECT_TRUE(Logged().Has("Advert is DISABLED!"));
    const OfferPurchase purchase = Await(offer->Purchase(offer->Segment()->Products().at(0), "test"));
    EXPECT_EQ(purchase.Result, OfferPurchase::FAILURE);
    EXPECT_FALSE(TryFind("TestAdvert"));
}

// A remote balance whose advert products do not each name a placement of their own.
TEST_F(AdvertOfferTest, AnOfferThatCannotInitialiseIsLeftOutAndTheOthersRegister) {
    Boot();
    const OfferReference video = Controller("VideoOffer")->Config()->Reference();
    Produce("VideoOffer");
    // Doubled braces come out of the format as single ones. The products text is inserted as it
    // is, so it is written with single braces.
    const auto balance = [](const char* products) {
        return fmt::format(R"({{"__type": "SegmentationOfferBalance", "Hash": "bad", "Segmentation": [
            {{"__type": "PluralProductOfferSegment", "GUID": "971303f32eb440b2bcf6c8440e3807f5", "Products": [{}]}}]}})",
                           products);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"no placement", balance(R"({"__type": "OfferProductAdvert", "ID": "video_coins"})")},
        {"a placement named twice", balance(R"({"__type": "OfferProductAdvert", "ID": "a", "Placement": {"ID": "p"}},
            {"__type": "OfferProductAdvert", "ID": "b", "Placement": {"ID": "p"}})")},
    };
    for (const auto& [fault, json] : cases) {
        // Announced before the reboot, because the error is logged while the offers register.
        ExpectError(fmt::format("[Offer] ({}) VideoOffer ({}) failed to register", video.Guid(), video.Guid()));
        Arrange = [&] { Backend().Publish("offer_VideoOffer_balance", json); };
        Reboot();
        EXPECT_THROW(Controller("VideoOffer"), std::runtime_error) << fault;
        EXPECT_TRUE(Controller("TreasureOffer")->Produce("Test", nullptr)) << fault;
        // The unfinished record from the Produce above outlives both failed registrations.
        EXPECT_EQ(Record<OfferProfile>().Count(video, [](const OfferRecord& record) { return !record.IsFulfill(); }), 1)
            << fault;
    }

    // Without a record to restore it registers, and a produce that fails leaves no record of an offer that never was.
    Record<OfferProfile>().Erase(Record<OfferProfile>().Get(video));
    // Arrange still publishes the last case, so this boot gets the repeated placement again.
    Reboot();
    EXPECT_THROW(Controller("VideoOffer")->Produce("Test", nullptr), std::exception);
    EXPECT_EQ(Record<OfferProfile>().Count(video), 0);

    Arrange = [] {};
    Reboot();
    Produce("VideoOffer");
    ASSERT_TRUE(Controller("VideoOffer")->Model());
    Display(Controller("VideoOffer")->Model(), "VideoWindow");
    EXPECT_EQ(Displays(), 2);
}

} // namespace
