/*
 * A rechargeable item is followed through spending, time away and temporary changes of its limit
 * and interval. Time is moved by the clock, either in the running game or between quitting and
 * booting, and the amounts held are compared with whole intervals.
 */
#include "economy/Core.Items/Recharge/RechargeManager.h"
#include "economy/Core.Items/Recharge/RechargedPack.h"
#include "tests/economy/EconomyScreenTest.h"

namespace Core::Items {
namespace {

/// Up to five tokens, one every 1000 seconds.
class RechargeTest : public EconomyScreenTest {
protected:
    void BeforeFirstFrame() override {
        ExpectError("already exists!"); // Every rechargeable item is registered twice at start.
        Assets::Load<ItemConfig>("settings/ItemConfig")->Rechargeables = {
            {.Item = ItemNamed("AdToken"), .Interval = 1000, .Maximum = 5, .Restore = true, .Cleanup = true}};
    }

    Rechargeable& Tokens() { return Require(Get<RechargeManager>().Get(ItemNamed("AdToken"))); }
    void Change(RechargeType type, int amount, std::int64_t seconds) {
        Give(std::make_shared<RechargedPack>(ItemNamed("AdToken"), type, amount, seconds));
    }
};

TEST_F(RechargeTest, TimeAwayCountsInWholeUnitsAndTheRestTowardsTheNext) {
    SetHeld("AdToken", 5);
    Jump(700);
    // The 700 seconds spent at the maximum do not count: four tokens are missing, which takes the
    // full 4000.
    SetHeld("AdToken", 1);
    EXPECT_NEAR(Tokens().GetRechargeTime(true), 4000, 1) << "the timer starts with the first spend";

    Quit();
    // 2500 seconds give two tokens, 1 + 2 = 3, and the remaining 500 count towards the fourth.
    GetClock().Advance(2500);
    Boot();
    EXPECT_EQ(Held("AdToken"), 3);
    EXPECT_NEAR(Tokens().GetRechargeTime(false), 500, 30);

    Jump(100'000);
    EXPECT_EQ(Held("AdToken"), 5);
    // At the maximum no timer runs, and the time reads -1.
    EXPECT_EQ(Tokens().GetRechargeTime(false), -1);
}

TEST_F(RechargeTest, ChangesExpireAndTakeBackOnlyWhatTheyAllowed) {
    Give(std::make_shared<UnlimitedPack>(ItemNamed("AdToken"), 10));
    EXPECT_EQ(Held("AdToken"), 5) << "an unlimited period fills it up";

    Change(RechargeType::Capacity, 2, 60);
    // Taking 5000 off an interval of 1000 stops at 1.
    Change(RechargeType::Interval, 5000, 60);
    EXPECT_EQ(Held("AdToken"), 7);
    EXPECT_EQ(Tokens().Interval(), 1);

    // The 7 held and these 2 make 9. When the capacity change expires it takes its own 2 back, so
    // 7 stay, above the maximum of 5.
    Give(Some("AdToken", 2));
    Jump(61);
    EXPECT_EQ(Held("AdToken"), 7) << "the two that were bought stay";
    EXPECT_EQ(Tokens().Maximum(), 5);
    EXPECT_EQ(Tokens().Interval(), 1000);
}

} // namespace
} // namespace Core::Items
