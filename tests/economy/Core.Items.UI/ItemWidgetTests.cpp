/*
 * Item counters on the screen are compared with what has been given: the amount held changes with
 * the transaction, while the number shown may wait for flying projectiles. The context passed
 * along with a transaction decides whether there is a flight, a plain count or silence. Clock
 * jumps replace long waits for the countdowns of rechargeable items.
 */
#include "economy/Core.Items/ItemConfig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "fx/Core.Fly/ProjectileItemView.h"
#include "tests/economy/EconomyScreenTest.h"

namespace Core::Items {

namespace {

class ItemWidgetTest : public EconomyScreenTest {
protected:
    // The extra second lets the counter finish its way to 100, the number from which the tests
    // reckon.
    void SetUp() override {
        Boot();
        SetHeld("Coin", 100);
        RunFor(1);
    }

    static std::string Shown() { return TextOf("CoinWidget/Value"); }
    static auto Projectiles() { return Scene::Current().FindComponents<Fly::ProjectileItemView>(); }
    // The flight waits for the given task; with the default one it sets off without delay.
    static auto FromTheMiddle(Task<> start = {}) {
        return std::make_shared<PositionTransactionContext>(Vec3(0, -3, 0), std::move(start));
    }
};

TEST_F(ItemWidgetTest, CoinsFlyToTheirCounterWhichCountsAsTheFirstLands) {
    const CompletionSource<> start;
    const auto context = FromTheMiddle(start.GetTask());
    Give(Some("Coin", 7), context);
    RunFor(1);
    // The start is still open, so even after a second nothing may have taken off.
    EXPECT_TRUE(Projectiles().empty());

    start.TrySetResult();
    RunFor(0.65);
    SaveCapture("coins-flying");
    EXPECT_EQ(Projectiles().size(), 7U);
    // Completes with the first landing. Until then each frame must show 100, and the closest
    // distance between a coin and the icon is kept, to prove that the coins really arrive at the
    // counter.
    const Task<> firstLanding = context->GetAnimationSource(ItemNamed("Coin"), true);
    float nearest = 1000;
    for (; !firstLanding.IsDone(); Step()) {
        ASSERT_EQ(Shown(), "100");
        for (const auto& projectile : Projectiles()) {
            nearest = std::min(
                nearest, glm::distance(ScreenPointOf(projectile->Owner()), ScreenPointOf(Find("CoinWidget/Icon"))));
        }
    }
    EXPECT_LT(nearest, 60);
    // All seven are counted after the first landing, while the last coins may still be flying.
    WaitUntil([] { return Shown() == "107"; }, 0.6);
    WaitUntil([] { return Projectiles().empty(); }, 2);
}

TEST_F(ItemWidgetTest, WithoutAFlightItCountsAtOnceUnlessTheTransactionIsSilent) {
    Give(Some("Coin", 5), std::make_shared<SilentTransactionContext>());
    Give(Some("Gem", 5));
    RunFor(1);
    EXPECT_EQ(Shown(), "100");

    // The silent 5 were held but not shown, so this change brings the display from 100 straight to
    // 100 + 5 - 15 = 90.
    Give(Some("Coin", -15), std::make_shared<AnchorContext>());
    RunFor(0.6);
    EXPECT_EQ(Shown(), "90");
}

TEST_F(ItemWidgetTest, AFlightThatFailsStillLetsTheCounterCount) {
    ExpectError("no take-off");
    const CompletionSource<> start;
    Give(Some("Coin", 2), FromTheMiddle(start.GetTask()));
    // The flight fails before it begins, yet the 2 coins are held already and the counter has to
    // follow.
    start.TrySetException(std::make_exception_ptr(Error("no take-off")));
    RunFor(0.6);
    EXPECT_EQ(Shown(), "102");
}

TEST_F(ItemWidgetTest, QuittingInMidFlightIsQuiet) {
    Give(Some("Coin", 50), FromTheMiddle());
    RunFor(0.3);
    Reboot();
    Step();
    // The coins were credited when the flight began, so the restart shows all 50.
    EXPECT_EQ(Shown(), "150");
}

class RechargeableWidgetTest : public EconomyScreenTest {
protected:
    // The settings have to be changed before the first frame, as the items are registered at
    // start.
    void BeforeFirstFrame() override {
        Assets::Load<ItemConfig>("settings/ItemConfig")->Rechargeables = {
            {.Item = ItemNamed("AdToken"), .Interval = 125, .Maximum = 2}};
    }
};

TEST_F(RechargeableWidgetTest, ItCountsDownToEachUnitAndThroughAnUnlimitedPeriod) {
    ExpectError("already exists!"); // Every rechargeable item is registered twice at start.
    SetHeld("AdToken", 2);
    InjectTree(
        CurrentContainer(),
        Build(
            R"({"children": {"Tokens": {"extends": "templates/items/RechargeableWidget", "RechargeableWidget": {"_item": "settings/items/AdToken"}}}})",
            &Find("CanvasUI")));
    RunFor(0.2);
    EXPECT_EQ(TextOf("Tokens/Countdown"), "Full");
    EXPECT_FALSE(TryFind("Tokens/Add"));

    SetHeld("AdToken", 0);
    RunFor(0.2);
    EXPECT_THAT(TextOf("Tokens/Countdown"), testing::StartsWith("2m "));
    EXPECT_TRUE(TryFind("Tokens/Add"));
    // 130 seconds are one interval of 125 and 5 towards the next, leaving just under two minutes.
    // The pattern allows for the frames run in between.
    Jump(130);
    RunFor(0.6);
    EXPECT_EQ(TextOf("Tokens/Value"), "1");
    EXPECT_THAT(TextOf("Tokens/Countdown"), testing::MatchesRegex("2m|1m 5.s"));

    Give(std::make_shared<UnlimitedPack>(ItemNamed("AdToken"), 7300));
    RunFor(0.2);
    // 7300 seconds are 2 hours, 1 minute and 40 seconds; the countdown shows the two largest
    // units.
    EXPECT_EQ(TextOf("Tokens/Countdown"), "2h 1m");
    EXPECT_TRUE(TryFind("Tokens/Endless"));
    Jump(7400);
    RunFor(0.6);
    EXPECT_FALSE(TryFind("Tokens/Endless"));
    EXPECT_EQ(TextOf("Tokens/Countdown"), "Full");
}

} // namespace

} // namespace Core::Items
