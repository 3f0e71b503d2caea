#include "app/Game/Meta/MetaState.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "economy/Core.Items/ItemManager.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "services/Core.Notifications/NotificationManager.h"
#include "services/Core.Notifications/NotificationPlanner.h"
#include "standins/Common/StandInStore.h"
#include "standins/Notifications/NotificationsStandIn.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;
using namespace Core::Notifications;

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;

/// By the hours that local time is ahead of UTC. It is 06:00 there.
class PlannerTest : public testing::TestWithParam<int> {
public:
    Notification At(double hour, std::string id = "a", double tolerance = 0) const {
        // Hours count from local midnight and may pass 24: 34 is 10:00 on the next day. Rounding
        // keeps fractions to whole seconds, so 8.5 becomes 30,600. The schedule is a span from the
        // wanted hour to that hour plus the tolerance; with no tolerance both ends are the same
        // moment.
        const auto moment = [&](double hours) { return _midnight + std::llround(hours * Hour); };
        return {.ID = std::move(id), .Schedule = {moment(hour), moment(hour + tolerance)}};
    }

    /// As "a 12:00", with a "~" for a silent one.
    std::string Plan(std::vector<Notification> wanted, std::vector<std::string> shown = {}, int hourNow = 6) const {
        std::vector<std::string> lines;
        for (const auto& one : NotificationPlanner(_midnight + hourNow * Hour, GetParam() * Hour).Plan(wanted, shown)) {
            // Minutes since the first local midnight, not the time of day, so a notification moved
            // to the next morning at eight reads 32:00.
            const std::int64_t minutes = (one.Timestamp - _midnight) / 60;
            lines.push_back(fmt::format("{} {}:{:02}{}", one.ID, minutes / 60, minutes % 60, one.Sound ? "" : "~"));
        }
        return Join(lines, ", ");
    }

private:
    Kit::LogWatcher _log;
    // The UTC moment at which the local day begins. Nine hours ahead of UTC, that is nine hours
    // before the UTC midnight of the same day.
    const std::int64_t _midnight = 20'000 * Day - GetParam() * Hour;
};

// Offsets on both sides of UTC, large enough that the local day and the UTC day split at quite
// different hours. A planner that counted its days in UTC would fail in some of them.
INSTANTIATE_TEST_SUITE_P(Zones, PlannerTest, testing::Values(-11, -5, 0, 9, 13));

TEST_P(PlannerTest, KeepsToWakingHoursAndIsSilentAtTheirEnds) {
    // Without tolerance nothing can be moved, so all four are dropped. The ends themselves, 8:00
    // and 22:00, count as outside.
    EXPECT_EQ(Plan({At(8), At(22), At(23.5), At(7)}), "");
    EXPECT_EQ(Plan({At(21.5), At(8.5), At(20)}), "a 8:30~, a 20:00, a 21:30~");
    // With tolerance they move to the next morning's opening instead. The first may wait from
    // 23:00 until 33:00 and lands on 32:00; the second may wait from 7:00 until 9:00 and lands on
    // 8:00. Both are silent there.
    EXPECT_EQ(Plan({At(23, "a", 10), At(7, "b", 2)}), "b 8:00~, a 32:00~");
}

TEST_P(PlannerTest, KeepsToTheLimitsOfEachLocalDay) {
    // One ID gets three a day, so the one at 20:00 is dropped, and the count starts afresh for
    // hour 34.
    EXPECT_EQ(Plan({At(10), At(13), At(16), At(20), At(34)}), "a 10:00, a 13:00, a 16:00, a 34:00");
    // Across all IDs the limit is five. Four already shown leave room for one more today, and the
    // next day is not charged for them.
    EXPECT_EQ(Plan({At(10), At(20, "b"), At(34, "b")}, {"w", "x", "y", "z"}), "a 10:00, b 34:00");
    EXPECT_EQ(Plan({At(10)}, {"a", "a", "a"}), "");

    Notification urgent = At(12, "b");
    urgent.Priority = -1;
    // Both want the same moment and neither can move, so only one stays: the one with the lower
    // Priority number.
    EXPECT_EQ(Plan({At(12), urgent}), "b 12:00");
}

TEST_P(PlannerTest, NothingIsScheduledInThePast) {
    // It is 12:00. The one due at 10:00 is not dropped though it has no tolerance, but moves to
    // 12:02. The other wanted 12:01 and follows a minute later, at 12:03.
    EXPECT_EQ(Plan({At(10), At(12 + 1 / 60.0, "b")}, {}, 12), "a 12:02, b 12:03");
}

// Installer and producer in one: Install binds the object itself, so the game asks it for
// notifications like any other producer.
class Producer final : public Installer, public INotificationProducer {
public:
    void Install(Container& container) override { container.BindInstance(Share(this)); }

    std::vector<std::string> NotificationKeys() const override { return {"test"}; }
    std::vector<Notification> ProduceNotification() const override {
        // The delay runs from the time of each call, so every new schedule moves the notification
        // to an hour from then. The title is a text key that reaches the phone as "OK".
        return {NotificationData{.ID = "test", .Priority = -1, .Delay = Hour, .Title = "button.ok", .Text = "button.no"}
                    .Produce()};
    }
    std::vector<Notification> ProduceNotification(std::string_view) const override { return {}; }
};

class NotificationTest : public Kit::ServicesTest {
public:
    StandIns::NotificationsStandIn& Phone() { return Get<StandIns::NotificationsStandIn>(); }

    void AnswerRequest(std::string_view button) {
        // Takes away the condition that keeps a new player from being asked.
        Get<NotificationsSettings>().Requirement = nullptr;
        ReturnToMap();
        WaitForWindow("NotificationsRequestWindow", "notifications");
        Tap("NotificationsRequestWindow/Continue");
        WaitFor("TestSheet");
        Step(2);
        Tap(fmt::format("TestSheet/{}", button));
        // Just over a minute, so that the schedule has been made at least once since the answer.
        Jump(61);
        Step(2);
    }

    void ReturnToMap() {
        const TypeInfo* map = &TypeOf<Game::MetaState>();
        // Sends only the event, with the map as both the old and the new state; no state is really
        // entered or left.
        Get<EventDispatcher>().Dispatch(GameStateEvent(GameStateEvent::CHANGED, map, map));
        RunFor(0.5);
    }

protected:
    Runtime::Installers Installers() override {
        Runtime::Installers all = GameTest::Installers();
        all.push_back(std::make_shared<Producer>());
        return all;
    }
};

TEST_F(NotificationTest, OnceAllowedTheScheduleIsRebuiltEveryMinute) {
    Boot();
    ReturnToMap();
    EXPECT_FALSE(TryFind("NotificationsRequestWindow")) << "A new player is not asked yet.";
    AnswerRequest("Allow");

    // Counting by title leaves out whatever the game's own producers have scheduled.
    const auto scheduled = [&] { return std::ranges::count(Phone().Scheduled(), "OK", &PhoneNotification::Title); };
    EXPECT_EQ(scheduled(), 1);
    Jump(61);
    // Still one: making the schedule again replaces the earlier notification rather than adding to
    // it.
    EXPECT_EQ(scheduled(), 1);
    // Also when the player sets the clock back: the phone then holds it for an hour after the new time.
    const std::int64_t fires = Phone().Scheduled().at(0).FireTime;
    GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() - Hour * 1000);
    Jump(61);
    ASSERT_EQ(scheduled(), 1);
    // The new schedule is made 61 seconds later on a clock that stands an hour earlier, hence
    // fires - 3600 + 61. The two seconds allow for the frames in between.
    EXPECT_NEAR(double(Phone().Scheduled().at(0).FireTime), double(fires - Hour + 61), 2);

    Quit();
    // The notification was due within the hour, so it falls due while the game is closed, and the
    // next start has to enter it as shown, once.
    GetClock().Advance(2 * Hour);
    Boot();
    Step(2);
    EXPECT_EQ(std::ranges::count(Record<NotificationProfile>().ShownSince(0), "test"), 1);
}

TEST_F(NotificationTest, APlayerWhoRefusesGetsNothingAndIsNotAskedAgain) {
    Boot();
    AnswerRequest("Don't allow");
    EXPECT_TRUE(Phone().Scheduled().empty());
    EXPECT_EQ(Events("button_click").back()["param_str_b"], "no");
    // The condition is still lifted here, so only the earlier refusal can keep the window away.
    ReturnToMap();
    EXPECT_FALSE(TryFind("NotificationsRequestWindow"));
}

TEST_F(NotificationTest, TheRequestOpensOnlyOnceWhatWasJustWonHasLanded) {
    Boot();
    Get<NotificationsSettings>().Requirement = nullptr;
    // The coins wait for this task before they set off, which lets the test hold them in flight as
    // long as it likes.
    const CompletionSource<> setOff;
    const auto context = std::make_shared<Items::PositionTransactionContext>(Vec3(0, -3, 0), setOff.GetTask());
    ASSERT_TRUE(Get<Items::ItemManager>().Apply(
        Items::Transaction(Items::Consumable(Items::ItemReference("settings/items/Coin"), 50), "test", context)));
    ReturnToMap();
    const auto& flights = Get<Items::ItemsTransactionFly>();
    ASSERT_TRUE(flights.IsFlying());
    // Far longer than the window would need, so its absence means that it is waiting.
    RunFor(3);
    EXPECT_FALSE(TryFind("NotificationsRequestWindow")) << "The window would dim the counter that the coins fly to";

    setOff.TrySetResult();
    WaitForWindow("NotificationsRequestWindow", "notifications");
    EXPECT_FALSE(flights.IsFlying());
}

} // namespace

TEST_F(NotificationTest, APhoneShowsANotificationAtItsMomentWhereverTheClockOfItsZoneMovesMeanwhile) {
    Boot();
    std::vector<std::string> received;
    Phone().Received.Connect([&](const std::string& data) { received.push_back(data); });
    Phone().RegisterChannel({.ID = "zones"});
    const auto send = [&](std::string data, std::int64_t after) {
        Phone().Send({.Channel = "zones",
                      .Title = "Zones",
                      .FireTime = TimeMachine::NowSeconds(false) + after,
                      .IntentData = std::move(data)});
    };

    // Flying five hours east moves the wall clock on, but not the moment. (The game's own schedule, made again every
    // minute, takes the phone's notifications away: this one is sent just after that, and comes before the next.)
    Jump(61);
    // Sent straight after a rebuild and due after 50 seconds, ahead of the next rebuild at 60. The
    // jumps of 20 and 31 seconds end at 51, between the two.
    send("east", 50);
    GetClock().SetUtcOffsetSeconds(5 * Hour);
    Jump(20);
    // By the wall clock five hours have gone by and the notification would be long overdue.
    EXPECT_THAT(received, testing::IsEmpty());
    Jump(31);
    EXPECT_THAT(received, testing::ElementsAre("east"));

    // A closed game takes one as shown once its moment has passed, though the clock went back an hour meanwhile, as
    // at the end of summer time.
    send("closed", Hour);
    Quit();
    GetClock().SetUtcOffsetSeconds(4 * Hour);
    // Ninety minutes really pass, but the wall clock went back an hour and shows only thirty.
    // Measured by it, the notification due after an hour would still be waiting.
    GetClock().Advance(90 * 60);
    Boot();
    EXPECT_TRUE(Logged().Has("[StandIns] While the game was closed, a phone would have shown: Zones"));
    EXPECT_THAT(received, testing::ElementsAre("east"));

    // Those that an earlier version kept by the wall clock are read in the present zone.
    Get<StandIns::StandInStore>().Set("notifications/schedule", std::to_string(TimeMachine::NowSeconds(false) - 60),
                                      "Earlier - kept");
    // The entry just stored has a time that is already past, so this start must report it as
    // shown.
    Quit();
    Boot();
    EXPECT_TRUE(Logged().Has("[StandIns] While the game was closed, a phone would have shown: Earlier - kept"));
}
