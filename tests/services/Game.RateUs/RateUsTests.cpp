/*
 * Tests when the game asks for a rating, with a published config that leaves one trigger, the
 * return of focus, and allows one request in seven days. The clock runs on from one check to the
 * next within a test, so the waits add up.
 */
#include "app/Game/Meta/MetaState.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "economy/Core.Items/ItemManager.h"
#include "engine/platform/Application.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "services/Game.RateUs/RateUsProfile.h"
#include "standins/HelpDesk/HelpDeskStandIn.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;
using namespace Game::RateUs;

namespace {

class RateUsTest : public Kit::ServicesTest {
public:
    void SetUp() override {
        Arrange = [&] {
            Backend().Publish("RateUsConfig:RateUsConfig",
                              R"({"Triggers": [{"Trigger": "FocusTrigger"}], "Requirements":
                [{"__type": "RequirementRateUsCNT", "Period": "D7", "Operator": "<", "Value": 1}]})");
        };
        Boot();
    }

    // Plays a player who leaves the game and comes back after the given time. The clock moves
    // while the game is out of focus, and the return sets off the trigger; 0.7 seconds are enough
    // for the window to appear.
    bool IsAskedAfter(double seconds) {
        Application::Current().ReportFocused(false);
        GetClock().Advance(seconds);
        Application::Current().ReportFocused(true);
        RunFor(0.7);
        return TryFind("RateUsWindow") != nullptr;
    }
};

TEST_F(RateUsTest, AsksWithinItsLimitsUntilThePlayerHasRated) {
    constexpr double Day = 86'400;
    ASSERT_TRUE(IsAskedAfter(60));
    SaveCapture("rate-us");
    Tap("RateUsWindow/Later");
    WaitForWindow("TechSupportWindow", "support");
    Tap("TechSupportWindow/Support");
    WaitFor("TestSheet");
    Step(2);
    Tap("TestSheet/Done");
    WaitUntilGone("TechSupportWindow");
    EXPECT_EQ(Get<StandIns::HelpDeskStandIn>().Tickets(), 1);
    EXPECT_EQ(Events("rate_us_support_contact").at(0)["param_str_c"], "FocusTrigger");

    EXPECT_FALSE(IsAskedAfter(6 * Day));
    // Eight days after the first request, which has now left the seven-day window; at six days it
    // still counted.
    ASSERT_TRUE(IsAskedAfter(2 * Day));
    Tap("RateUsWindow/Rate");
    WaitUntilGone("RateUsWindow");
    EXPECT_EQ(OpenedUrls.size(), 1U);
    // Thirty days would satisfy the period, so it is the rating that stops the requests.
    EXPECT_FALSE(IsAskedAfter(30 * Day));
}

TEST_F(RateUsTest, WaitsForWhatWasJustWonToLandOnItsCounter) {
    const CompletionSource<> setOff;
    const auto context = std::make_shared<Core::Items::PositionTransactionContext>(Vec3(0, -3, 0), setOff.GetTask());
    ASSERT_TRUE(Get<Core::Items::ItemManager>().Apply(Core::Items::Transaction(
        Core::Items::Consumable(Core::Items::ItemReference("settings/items/Coin"), 50), "test", context)));
    const auto& flights = Get<Core::Items::ItemsTransactionFly>();
    ASSERT_TRUE(flights.IsFlying());
    EXPECT_FALSE(IsAskedAfter(60)) << "The window would dim the counter that the coins fly to";

    setOff.TrySetResult();
    // Focus does not change again: the earlier request was held back, not dropped, and opens once
    // the coins have landed.
    WaitForWindow("RateUsWindow", "rate-us");
    EXPECT_FALSE(flights.IsFlying());
}

TEST_F(RateUsTest, ATriggerThatTheOverrideRemovedOpensNothing) {
    const TypeInfo* map = &TypeOf<Game::MetaState>();
    // The published list has only the focus trigger, so a return to the map must no longer ask.
    Get<EventDispatcher>().Dispatch(GameStateEvent(GameStateEvent::CHANGED, map, map));
    RunFor(0.7);
    EXPECT_FALSE(TryFind("RateUsWindow"));
}

} // namespace
