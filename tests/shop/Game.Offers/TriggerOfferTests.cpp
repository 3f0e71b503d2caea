/*
 * Runs small offers, defined in each test as JSON settings, and follows what produces, shows and
 * ends them: the start of the game, fired triggers, calls to the manager by context, and the
 * clock. Define comes before Boot, which registers the offers. Model gives the live copy or null,
 * while the profile keeps the records of ended copies too, so the tests read both. A copy asked
 * for by a change of state goes through the action queue and may wait or be skipped there.
 */
#include "app/Core.Triggers/ApplicationTriggers.h"
#include "app/Game/GameTriggers.h"
#include "tests/shop/Game.Offers/OfferTest.h"
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace {

using namespace Core;
using namespace Game::Offers;

using TriggerOfferTest = Kit::OfferTest;

// In seconds, the unit in which the clock is advanced.
constexpr double Hours = 3600;

TEST_F(TriggerOfferTest, AnOfferProducesItselfWhenNoCopyIsUnfinished) {
    Define({{"trial", R"({"__type": "TriggerOfferSettings", "AutoDisplay": false})"}});
    Boot();
    ASSERT_NE(Model(), nullptr);
    // The unfinished copy is taken up again, so the number stays 1 and no second record appears.
    Reboot();
    EXPECT_EQ(Model()->ID(), "trial_1");
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 1);

    Quit();
    // The copy runs out while the game is stopped. The next start has to mark it as timed out
    // first, and can then produce the second one.
    GetClock().Advance(2 * Hours);
    Boot();
    EXPECT_EQ(
        Profile().Get(ReferenceOf("trial"), [](const OfferRecord& record) { return record.Number() == 1; })->Status(),
        OfferStatus::Timeout);
    EXPECT_EQ(Model()->ID(), "trial_2");
}

TEST_F(TriggerOfferTest, ATriggerOfAChangeOfStateWaitsItsTurnAndOthersActAtOnce) {
    const std::string settings = R"({"__type": "TriggerOfferSettings", "AutoProduce": false,
        "ProduceTriggers": [{"Trigger": "%s"}]})";
    const auto produceOn = [&](std::string_view trigger) {
        std::string text = settings;
        // The 2 is the length of the "%s" that the trigger's name replaces.
        text.replace(text.find("%s"), 2, trigger);
        return text;
    };
    Define({{"instant", produceOn("ItemChangedTrigger")}, {"queued", produceOn("GameStateChangedTrigger")}});
    Boot();
    WaitForInput();
    // The open alert keeps the queue busy, which is what tells the two offers apart below.
    const auto alert = Get<UI::WindowManager>().Show(std::make_shared<UI::AlertWindowModel>("button.ok", "button.ok"));
    Await(alert->ShowCompletion());

    // The queued trigger is fired first, so the order of firing cannot explain why the other offer
    // comes before it.
    Get<GameStateChangedTrigger>().Fire();
    Get<Game::ItemChangedTrigger>().Fire();
    RunFor(1);
    ASSERT_NE(Model("instant"), nullptr);
    EXPECT_EQ(Model("queued"), nullptr);
    // The new copy shows itself the same way.
    WaitUntil([&] { return Model("instant")->Record()->DisplayCount() == 1; });

    // It waits for the running action and all that runs beside it.
    WaitForInput();
    Tap("AlertWindow/Close");
    WaitUntilGone("AlertWindow");
    RunFor(1);
    // The alert is closed, but the window of the instant offer, which opened beside it, still
    // holds the queue.
    EXPECT_EQ(Model("queued"), nullptr);
    Tap("ProbeOfferWindow/Close");
    WaitUntil([&] { return Model("queued") != nullptr; });
    WaitUntil([&] { return Model("queued")->Record()->DisplayCount() == 1; });
}

/// The settings of the queue show the player a few promotions in one visit to a state; the rest come at a later one.
TEST_F(TriggerOfferTest, OffersBeyondTheQueuesLimitComeAtTheNextVisit) {
    // Automatic display is off, so no offer's window holds up the queue between one production and
    // the next.
    const std::string settings = R"({"__type": "TriggerOfferSettings", "AutoProduce": false,
        "ProduceTriggers": [{"Trigger": "GameStateChangedTrigger"}], "AutoDisplay": false})";
    const std::vector<std::string> names = {"first", "second", "third", "fourth"};
    std::vector<Kit::OfferSpec> offers;
    for (const std::string& name : names) {
        offers.push_back({name, settings});
    }
    Define(offers);
    const auto produced = [&] {
        return std::ranges::count_if(names, [&](const auto& name) { return Model(name) != nullptr; });
    };
    // As the map's state is entered once the offers are registered.
    const auto visit = [&] {
        Boot();
        WaitForInput();
        Get<GameStateChangedTrigger>().Fire();
        RunFor(1);
    };
    visit();
    EXPECT_EQ(produced(), 3);
    EXPECT_EQ(Model("fourth"), nullptr);
    // The skipped offer leaves no record, so nothing stands in the way of producing it at the next
    // visit.
    EXPECT_EQ(Profile().Count(ReferenceOf("fourth")), 0);
    EXPECT_EQ(Lines("[ActionQueue] Dequeue: ProduceOfferAction (fourth - GameStateChangedTrigger) is SKIPPED"), 1);

    Quit();
    visit();
    // The first three still have their copies from the earlier visit, so the fourth is the only
    // one left to produce.
    EXPECT_EQ(produced(), 4);
}

TEST_F(TriggerOfferTest, SuccessAndFailureTriggersEndOnlyALiveCopy) {
    // The failure trigger has a requirement that is not met, so firing it must leave the copy
    // alive; the success trigger has none.
    Define({{"trial", R"({"__type": "TriggerOfferSettings", "AutoProduce": false, "AutoDisplay": false,
        "SuccessTriggers": [{"Trigger": "ItemChangedTrigger"}],
        "FailureTriggers": [{"Trigger": "FocusTrigger"}], "FailureRequirements": [{"__type": "RequirementDISABLED"}]})"}});
    Boot();
    const OfferModelPtr first = Produce();
    Get<FocusTrigger>().Fire();
    RunFor(1);
    EXPECT_FALSE(first->IsFulfill());
    Get<Game::ItemChangedTrigger>().Fire();
    // Checked without running a frame in between: the trigger ends the copy within the call to
    // Fire.
    EXPECT_EQ(first->Status(), OfferStatus::Success);
    EXPECT_EQ(Events("offer_fulfill").back()["source"], "ItemChangedTrigger");

    const OfferModelPtr second = Produce();
    GetClock().Advance(Hours);
    // The copy's time is up once the clock has moved, but the game must run a little to notice it.
    RunFor(1.5);
    ASSERT_EQ(second->Status(), OfferStatus::Timeout);
    Get<Game::ItemChangedTrigger>().Fire();
    // A copy that has ended keeps its first outcome; a success trigger that comes later does not
    // overwrite Timeout.
    EXPECT_EQ(second->Status(), OfferStatus::Timeout);
}

TEST_F(TriggerOfferTest, TheManagersContextProducesOrShowsByTheTriggersID) {
    Define({{"trial", R"({"__type": "TriggerOfferSettings", "AutoProduce": false, "AutoDisplay": false,
        "ProduceTriggers": [{"Trigger": "FocusTrigger"}], "DisplayTriggers": [{"Trigger": "FocusTrigger"}]})"}});
    Boot();
    WaitForInput();
    // No offer here lists this trigger, so nothing is started and the answer is false.
    EXPECT_FALSE(Manager().TryProduce("ItemChangedTrigger"));
    EXPECT_TRUE(Manager().TryProduce("FocusTrigger"));
    WaitUntil([&] { return Model() != nullptr; });
    EXPECT_EQ(Model()->Record()->DisplayCount(), 0);
    // The same call as before now finds a live copy and shows it instead of producing another. The
    // answer is true in both cases, so the display count is what tells them apart.
    EXPECT_TRUE(Manager().TryProduce("FocusTrigger"));
    WaitUntil([&] { return Model()->Record()->DisplayCount() == 1; });
    WaitFor("ProbeOfferWindow");
}

TEST_F(TriggerOfferTest, AContextOfferShowsAtOnceAndDoesNotOutliveItsRun) {
    Define({{"trial", R"({"__type": "ContextOfferSettings", "Context": "shop"})"},
            {"locked", R"({"__type": "ContextOfferSettings", "Context": "level",
                "Requirements": [{"__type": "RequirementDISABLED"}]})"}});
    Boot();
    WaitForInput();
    // The context matches the second offer, but its requirement is not met, so it is refused and,
    // as checked at the end, never recorded.
    EXPECT_FALSE(Manager().TryProduce("level"));
    EXPECT_TRUE(Manager().TryProduce("shop"));
    WaitUntil([&] { return Model() != nullptr && Model()->Record()->DisplayCount() == 1; });
    Reboot();
    // The copy is not taken up after the restart. Its record remains, closed as a failure with
    // "Register" as the source, so it was ended while the offers were being registered.
    EXPECT_EQ(Model(), nullptr);
    const OfferRecordPtr record = Profile().Get(ReferenceOf("trial"));
    EXPECT_EQ(record->Status(), OfferStatus::Failure);
    EXPECT_EQ(Events("offer_fulfill").back()["source"], "Register");
    EXPECT_EQ(Profile().Count(ReferenceOf("locked")), 0);
}

} // namespace
