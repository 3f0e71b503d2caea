/*
 * Checks what an offer's definition turns into: its clock, its window and widget, its segment, the
 * copied form of its parts and a product with a replaced reward. The tests that need their own
 * definitions call Define, then Boot, then Produce, and read the live model. The last test builds
 * its product in memory and never boots the game.
 */
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "shop/Game.Offers/UI/OfferWidgetModel.h"
#include "tests/kit/Clipboard.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

using OfferVisualTest = Kit::OfferTest;

TEST_F(OfferVisualTest, ADurationRunsFromTheProduceTimeAndATimeoutIsDatedWhenItRanOut) {
    struct Case {
        std::int64_t duration;
        std::int64_t age;
        std::int64_t countdown;
        bool expired;
    };
    // With a duration of 3600, an age of 600 leaves 3000 seconds, and an age of 7200 is past the
    // end, so the countdown stops at 0 instead of going negative. A duration of 0 or below sets no
    // limit: the countdown is also 0, but the offer does not expire.
    const std::vector<Case> cases{
        {3600, 7200, 0, true}, {3600, 600, 3000, false}, {0, 7200, 0, false}, {-5, 10, 0, false}};
    std::vector<Kit::OfferSpec> offers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Kit::OfferSpec offer{fmt::format("timed{}", i)};
        offer.Timing = fmt::format(R"({{"__type": "DurationOfferTiming", "Duration": {}}})", cases[i].duration);
        offers.push_back(offer);
    }
    Define(offers);
    Boot();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const OfferModelPtr offer = Produce(offers[i].Name);
        const std::int64_t now = TimeMachine::NowUnixSeconds();
        const std::int64_t produced = now - cases[i].age;
        // The age is made by moving the recorded produce time back, so the clock itself stays
        // untouched.
        offer->Record()->SetProduceTimestamp(produced);
        EXPECT_EQ(offer->Countdown(), cases[i].countdown) << i;
        EXPECT_EQ(offer->IsExpired(), cases[i].expired) << i;
        const bool timed = cases[i].duration > 0;
        // A timeout is dated by the schedule, not by when it is noticed: in the first case that is
        // now - 7200 + 3600, an hour ago. Without a limit there is no such moment, so the present
        // is used.
        EXPECT_EQ(offer->Timer().DoFulfill(OfferStatus::Timeout), timed ? produced + cases[i].duration : now) << i;
        EXPECT_EQ(offer->Timer().DoFulfill(OfferStatus::Success), now) << i;
    }
}

TEST_F(OfferVisualTest, TheSimpleVisualMakesTheWindowAndTheWidgetUnderTheirRequirements) {
    Kit::OfferSpec locked{"locked"};
    // The window and the widget each carry a requirement that does not pass, so each can be
    // refused separately.
    locked.Visual = R"({"__type": "OfferVisual", "Components": [{"__type": "SimpleOfferVisual", "Priority": 5,
        "Window": "templates/offers/ProbeOfferWindow", "WindowLayer": "Overlay",
        "WindowRequirements": [{"__type": "RequirementDISABLED"}],
        "Widget": "templates/offers/ProbeOfferWindow", "Requirements": [{"__type": "RequirementDISABLED"}]}]})";
    Kit::OfferSpec bare{"bare"};
    bare.Visual = R"({"__type": "OfferVisual"})";
    Define({locked, bare, {"trial"}});
    Boot();

    const OfferModelPtr offer = Produce("locked");
    // With false the requirements are honoured and nothing is made; with true they are skipped,
    // which is how the rest of the test gets its models.
    EXPECT_EQ(offer->GetWindow("Test", false), nullptr);
    EXPECT_FALSE(offer->CanDisplay("Test"));
    const std::shared_ptr<OfferWindowModel> window = offer->GetWindow("Test", true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Source(), "Test");
    EXPECT_EQ(window->Offer(), offer);
    EXPECT_EQ(window->Layer(), UI::UILayer::Overlay);
    EXPECT_EQ(offer->GetWidget(false), nullptr);
    const std::shared_ptr<OfferWidgetModel> widget = offer->GetWidget(true);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->RootID(), "offers");
    EXPECT_EQ(widget->InstanceID(), "locked_1");
    EXPECT_EQ(widget->Order(), 5);

    const OfferModelPtr plain = Produce("bare");
    // No component is there to make a window or a widget, so even skipping the requirements yields
    // null. A display that shows nothing must not raise the count in the record.
    EXPECT_EQ(plain->GetWindow("Test", true), nullptr);
    EXPECT_EQ(plain->GetWidget(true), nullptr);
    EXPECT_EQ(plain->Display("Test"), nullptr);
    EXPECT_EQ(plain->Record()->DisplayCount(), 0);
}

TEST_F(OfferVisualTest, TheFirstQualifyingSegmentIsChosenAndKept) {
    Kit::OfferSpec offer{"trial"};
    // The order decides: "closed" is refused, "first" has no requirements and wins, and "second"
    // would qualify too but comes later.
    offer.Segmentation = R"([
        {"__type": "SingleProductOfferSegment", "GUID": "closed", "Requirements": [{"__type": "RequirementDISABLED"}]},
        {"__type": "SingleProductOfferSegment", "GUID": "first", "ID": "Newcomers"},
        {"__type": "SingleProductOfferSegment", "GUID": "second"}])";
    Define({offer});
    Boot();
    const OfferModelPtr model = Produce();
    // The record keeps the segment's GUID, while SegmentID gives the readable ID from the
    // definition.
    EXPECT_EQ(model->Record()->SegmentGUID(), "first");
    EXPECT_EQ(model->SegmentID(), "Newcomers");
    EXPECT_TRUE(model->Segment()->Products().empty());
}

TEST_F(OfferVisualTest, APartIsCopiedInTheFormThatRemoteDataTakes) {
    Boot();
    Kit::Clipboard clipboard;
    const std::string& copied = clipboard.Copied;
    const OfferConfig& config = *Controller().Config();
    config.SerializeTiming();
    // Parses whatever was copied last, as the captured reference follows the clipboard. The part
    // is copied out because the parsed tree is a temporary that ends with the statement.
    const auto part = [&](std::string_view key) {
        return Require(JsonReader(JsonValue::Parse(copied)).Find(key)).Copy();
    };
    const auto read = Json::FromTree<OfferTiming>(part("offer_trial_timing"));
    ASSERT_NE(read, nullptr);
    // The cast to a reference throws if the part was read back as another kind of timing. The
    // hashes then compare the timing beyond its duration.
    EXPECT_EQ(dynamic_cast<const DurationOfferTiming&>(*read).Duration, 3600);
    EXPECT_EQ(read->Hash(), config.Timing()->Hash());

    config.SerializeVisual();
    const auto visual = Json::FromTree<OfferVisual>(part("offer_trial_visual"));
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetComponent<SimpleOfferVisual>()->Window,
              config.Visual()->GetComponent<SimpleOfferVisual>()->Window);
}

TEST_F(OfferVisualTest, ReplacingARewardEntryMakesAPlainProduct) {
    const auto coin = std::make_shared<Items::ConsumablePack>(Items::ItemReference("settings/items/Coin"), 10);
    const auto gem = std::make_shared<Items::ConsumablePack>(Items::ItemReference("settings/items/Gem"), 2);
    const auto entry = std::make_shared<Rewards::RewardEntry>(coin);
    const OfferProductBonus bonus("bonus", 3, {}, std::make_shared<Rewards::Reward>(Rewards::Reward::EntryList{entry}));
    // The entry to replace is the very object that the bonus holds in its reward.
    const OfferProductPtr replaced = bonus.Replace(*entry, std::make_shared<Rewards::RewardEntry>(gem));
    // The result is a plain pack and no longer a bonus, but it keeps the ID and the limit.
    EXPECT_EQ(replaced->GetType(), TypeOf<OfferProductPack>());
    EXPECT_EQ(replaced->ID, "bonus");
    EXPECT_EQ(replaced->Limit, 3);
    EXPECT_EQ(replaced->GetReward()->Packs().at(0)->Reference(), gem->Reference());
    // The original still gives coins, so the replacement has a reward of its own.
    EXPECT_EQ(bonus.GetReward()->Packs().at(0)->Reference(), coin->Reference());
}

} // namespace
