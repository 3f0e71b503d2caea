/*
 * Follows one offer, named trial, from produce to its end through the controller, checking the
 * model, the saved record and the signals heard. TakeHeard hands over what was heard so far, so
 * calling it before a step leaves just the later signals for the next check. The controller drops
 * its model when the offer ends, while the record stays in the profile with its final status; a
 * cleanup or a failed produce leaves no record.
 */
#include "foundation/Core.Common/TimeMachine.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

using OfferControllerTest = Kit::OfferTest;

constexpr double Hours = 3600;

TEST_F(OfferControllerTest, ProducingTwiceMakesOneOffer) {
    Boot();
    Controller().ExecuteProduce("Test");
    // One request is executed and one queued; the log line below shows that the surplus one is
    // cancelled.
    Controller().EnqueueProduce("Test");
    WaitUntil([&] { return Model() != nullptr; });
    RunFor(1);
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 1);
    EXPECT_EQ(Lines("ProduceOfferAction (trial - Test) is CANCELLED!"), 1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("PRODUCE trial_1"));
}

TEST_F(OfferControllerTest, AnOfferWithoutASegmentLeavesNoRecord) {
    Kit::OfferSpec offer{"trial"};
    offer.Segmentation = R"([{"__type": "PluralProductOfferSegment", "GUID": "s1",
        "Requirements": [{"__type": "RequirementDISABLED"}]}])";
    Define({offer});
    ExpectError("[Offer] trial_1 - Initialize - segment NOT determined!");
    Boot();
    EXPECT_EQ(Controller().Produce("Test", nullptr), nullptr);
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 0);
    // A second try shows that the first failure left nothing behind, neither a record nor a model.
    EXPECT_EQ(Controller().Produce("Test", nullptr), nullptr);
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 0);
}

TEST_F(OfferControllerTest, AnUnfinishedOfferResumesAfterARestart) {
    Boot();
    const std::int64_t produced = Produce()->Record()->ProduceTimestamp();
    Reboot();
    const OfferModelPtr resumed = Model();
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->ID(), "trial_1");
    EXPECT_EQ(resumed->Record()->ProduceTimestamp(), produced);
    EXPECT_EQ(Lines("[Offer] trial_1 - Initialize with None (s1) segment - Register"), 1);
    EXPECT_EQ(Events("offer_produce").size(), 1u);

    // Its time runs out while the game is closed.
    Quit();
    // Two hours pass against a duration of one. The record is closed at produced + 3600, the
    // moment the time ran out, and not at the later boot that noticed it.
    GetClock().Advance(2 * Hours);
    Boot();
    EXPECT_EQ(Model(), nullptr);
    const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
    EXPECT_EQ(record->Status(), OfferStatus::Timeout);
    EXPECT_EQ(record->FulfillTimestamp(), produced + 3600);
    EXPECT_EQ(Events("offer_fulfill").back()["source"], "Observe");
}

TEST_F(OfferControllerTest, ARunningOfferTimesOutOnItsOwn) {
    Boot();
    const OfferModelPtr offer = Produce();
    TakeHeard();
    RunFor(0.5);
    // An hour is the whole duration; the 1.5 seconds after the jump give the running watch a
    // chance to see it.
    GetClock().Advance(Hours);
    RunFor(1.5);
    EXPECT_EQ(offer->Status(), OfferStatus::Timeout);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("FULFILL trial_1"));
}

TEST_F(OfferControllerTest, TheWatchOfAReplacedOfferStops) {
    Boot();
    const OfferModelPtr first = Produce();
    OfferControllerPtr controller;
    Manager().TryGetController(ReferenceOf("trial"), controller);
    Await(Manager().Reregister(controller));
    const OfferModelPtr second = Model();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // Both models share one record, so a watch left running on the first would show up as a second
    // Fulfill line.
    EXPECT_EQ(second->Record(), first->Record());
    TakeHeard();

    GetClock().Advance(Hours);
    RunFor(1.5);
    // Only the live model notices, and it ends as a whole.
    EXPECT_EQ(Lines("Fulfill with status Timeout"), 1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("FULFILL trial_1"));
    EXPECT_EQ(Model(), nullptr);
}

TEST_F(OfferControllerTest, ACleanedUpOfferIsDestroyedAndForgotten) {
    Boot();
    Produce();
    TakeHeard();
    Controller().Cleanup();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("DESTROY trial_1"));
    EXPECT_EQ(Model(), nullptr);
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 0);
    // With the record gone, the numbering starts again at 1.
    EXPECT_EQ(Produce()->ID(), "trial_1");
}

TEST_F(OfferControllerTest, ADisplayThatWaitedPastTheOffersEndDoesNothing) {
    Boot();
    const OfferModelPtr offer = Produce();
    // The display waits in a queue, and the offer fails before any time runs, so its turn comes
    // when the offer is already over.
    Controller().EnqueueDisplay("Test");
    offer->Fulfill(OfferStatus::Failure, "Test");
    RunFor(1);
    EXPECT_EQ(offer->Record()->DisplayCount(), 0);
    EXPECT_FALSE(TryFind("ProbeOfferWindow"));
}

} // namespace
