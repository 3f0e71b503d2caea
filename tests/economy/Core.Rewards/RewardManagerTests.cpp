/*
 * Rewards are stored in the profile, shown group by group on a screen, and granted when the last
 * group is taken; the stored record goes with the grant. The tests compare items held and records
 * left at each of these stages, also after kills, restarts and flows that have no screen. Since a
 * record outlives the game, a reward that was not taken comes back at the next boot. Taps have to
 * wait until the shown group accepts input.
 */
#include "app/Core.ActionQueue/ActionQueue.h"
#include "app/Core.Profile/ProfileManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "economy/Core.Rewards/UI/RewardTooltipContent.h"
#include "engine/scene/Scene.h"
#include "tests/economy/EconomyScreenTest.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

namespace Core::Rewards {

namespace {

using namespace Items;
using testing::ElementsAre;

class RewardManagerTest : public EconomyScreenTest {
protected:
    static std::shared_ptr<Reward> RewardOf(const Packs& packs, OptionalText group = {}) {
        auto reward = std::make_shared<Reward>(packs);
        reward->SetSetting(&RewardSettings::Group, std::move(group));
        return reward;
    }

    // The pack is granted like any other, but its entry does not appear on the screen.
    static std::shared_ptr<Reward> Hidden(PackPtr pack) {
        const auto view = std::make_shared<RewardView>();
        view->Hidden = true;
        return std::make_shared<Reward>(Reward::EntryList{std::make_shared<RewardEntry>(std::move(pack), view)});
    }

    static std::shared_ptr<RewardScreenModel> ScreenFor(const RewardModel& model, UI::Injections injections = {}) {
        auto screen = std::make_shared<RewardScreenModel>(model.Rewards, std::move(injections));
        screen->Header = "rewardScreen.header";
        screen->Footer = "rewardScreen.action";
        return screen;
    }

    // Reads the labels in the order in which the scene yields the entries, so tests also check
    // which pack comes first.
    static std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const auto& view : Scene::Current().FindComponents<RewardEntryView>()) {
            amounts.push_back(view->Owner().GetComponentInChildren<Label>()->Text());
        }
        return amounts;
    }

    // Refers to an item that is not registered, so the pack can be stored but not granted.
    static PackPtr Unknown() { return Consumable(ItemReference("0123456789abcdef0123456789abcdef"), 1); }

    RewardManager& Manager() { return Get<RewardManager>(); }
    std::size_t Stored() { return Record<RewardProfile>().Records().size(); }

    // The entries exist before the screen takes input, hence the two waits.
    void WaitForGroup() {
        WaitFor("RewardEntry");
        WaitForInput();
    }

    static constexpr Vec2 Anywhere{270, 120};
};

TEST_F(RewardManagerTest, TheScreenShowsGroupByGroupAndTheLastTapGrants) {
    const int coins = Held("Coin");
    const RewardModel model(RewardModel::RewardList{RewardOf({Some("Coin", 200), Some("Gem", 15), Some("Hammer", 2)}),
                                                    RewardOf({Some("Coin", 50), Some("Magnet", 1), Some("Timer", 3)}),
                                                    RewardOf({Some("Coin", 7)}, "Z"),
                                                    RewardOf({Some("Appraiser", 4)}, "a"), Hidden(Some("Coin", 1))},
                            "test");
    const auto chest = std::make_shared<UI::UIModuleInjection>("templates/rewards/ChestIcon", "icon", "chest");
    // The groups come as "a", then the rewards without a group, then "Z". The two ungrouped
    // rewards are merged, so their coins appear once as 200 + 50 = 250. The first tap only opens
    // the chest.
    const auto screen = Manager().StoreAndApply(model, ScreenFor(model, {chest}));
    Await(screen->ShowCompletion());
    SaveCapture("reward-chest");
    Tap(Anywhere);
    WaitForGroup();
    EXPECT_THAT(Amounts(), ElementsAre("+4"));
    SaveCapture("reward-single");

    // Escape moves on to the next group just as a tap does.
    PressKey(Key::Escape);
    WaitForInput();
    EXPECT_THAT(Amounts(), ElementsAre("+250", "+15", "+2", "+1", "+3"));
    SaveCapture("reward-screen");
    Tap(Anywhere);
    WaitForInput();
    EXPECT_THAT(Amounts(), ElementsAre("+7"));
    EXPECT_EQ(Held("Coin"), coins);

    Tap(Anywhere);
    // Nothing was granted before this last tap, which then gives everything at once: 250 + 7 and
    // the hidden 1 make 258.
    EXPECT_EQ(Held("Coin"), coins + 258);
    EXPECT_EQ(Stored(), 0U);
    EXPECT_FALSE(model.Context->GetAnimationSources(ItemNamed("Coin")).empty());
    Await(screen->HideCompletion(), 1);
}

TEST_F(RewardManagerTest, AStoredRewardIsGrantedOnceWheneverTheGameIsKilled) {
    const int coins = Held("Coin");
    int granted = 0;
    // Every frame from its first save to the end of the grant; the screen takes itself, so that each run is like the
    // last.
    for (int frames = 1, over = false; !over; ++frames) {
        const RewardModel model("payload", RewardOf({Some("Coin", 10)}), "test");
        const auto screen = ScreenFor(model);
        screen->AutoTake = true;
        Manager().StoreAndApply(model, screen);
        // Puts the record on disk, so that the kill tests the grant and not the saving.
        Get<ProfileManager>().Flush();
        Step(frames);
        // Read before the kill, which takes the screen away. The loop ends with the first run that
        // was long enough for the screen to close.
        over = screen->HideCompletion().IsDone();
        Kill();

        Boot();
        // A record that survived means the kill came before the grant, and the reward has to be
        // taken now. Without one it was granted already. Both ways, each run adds exactly 10.
        if (Stored() > 0) {
            WaitForGroup();
            Tap(Anywhere);
        }
        WaitUntil([&] { return Get<ActionQueue>().IsIdle(); });
        granted += 10;
        ASSERT_EQ(Held("Coin"), coins + granted) << "killed after " << frames << " frames";
        ASSERT_EQ(Stored(), 0U);
    }
}

TEST_F(RewardManagerTest, ARewardBeyondTheMostThatCanBeHeldGivesThatMostAndShowsIt) {
    ExpectError("[Reward] ");
    SetHeld("Coin", INT32_MAX - 500);
    const int gems = Held("Gem");
    const RewardModel model(
        RewardModel::RewardList{RewardOf({Some("Coin", 2000), Some("Gem", 3)}), RewardOf({Some("Coin", 100)})}, "test");
    const auto screen = Manager().StoreAndApply(model, ScreenFor(model));
    WaitForGroup();
    // Only 500 coins still fit, so the first reward shows 500 instead of 2000 and the second, with
    // nothing left to give, does not appear. The gems are not affected by the cut.
    EXPECT_THAT(Amounts(), ElementsAre("+500", "+3"));
    Tap(Anywhere);
    Await(screen->HideCompletion());
    EXPECT_EQ(Held("Coin"), INT32_MAX);
    EXPECT_EQ(Held("Gem"), gems + 3);
    EXPECT_EQ(Stored(), 0U);
    // One message for each of the two rewards that were reduced.
    EXPECT_EQ(Logged().Count("[Reward] "), 2);
}

TEST_F(RewardManagerTest, TwoFlowsForOneRewardGrantItOnce) {
    const int coins = Held("Coin");
    const RewardModel model("payload", RewardOf({Some("Coin", 10)}), "test");
    const auto screen = Manager().StoreAndApply(model, ScreenFor(model));
    // The second flow has the same payload and no screen, so it could grant at once while the
    // first still waits for its tap. The record must be used up by one of them: 10 coins in all,
    // not 20.
    Manager().StoreAndApply(model);
    WaitForGroup();
    Tap(Anywhere);
    Await(screen->HideCompletion());
    EXPECT_EQ(Held("Coin"), coins + 10);
}

TEST_F(RewardManagerTest, AFlowThatShowsNothingReleasesWhoeverWaitsForItsScreen) {
    const int coins = Held("Coin");
    const RewardModel hidden("payload", Hidden(Some("Coin", 10)), "test");
    // The status is read without running a frame: with nothing to show, the screen has to count as
    // closed when the call returns.
    EXPECT_EQ(Manager().StoreAndApply(hidden, ScreenFor(hidden))->HideCompletion().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Held("Coin"), coins + 10);

    ExpectError("-test isn't found in profile!");
    const RewardModel unstored("payload", RewardOf({Some("Coin", 10)}), "test");
    // Applying without storing finds no record, so nothing is granted, but whoever waits for the
    // screen is released all the same.
    EXPECT_EQ(Manager().Apply(unstored, ScreenFor(unstored))->HideCompletion().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Held("Coin"), coins + 10);
}

TEST_F(RewardManagerTest, ARewardWithAnUnknownItemIsKeptAndItsKnownPartRestored) {
    ExpectError("is not registered, and stays stored");
    const int coins = Held("Coin");
    Manager().StoreAndApply(RewardModel(
        RewardModel::RewardList{RewardOf({Some("Coin", 100), Unknown()}), RewardOf({Some("Coin", 1)})}, "test"));
    // The reward with the unknown item is held back whole, including its 100 coins; only the other
    // reward's single coin arrives.
    EXPECT_EQ(Held("Coin"), coins + 1);

    RewardModel forLevel("payload", RewardOf({Some("Coin", 5000)}), "test");
    // Tied to another state, this reward must stay stored through the restart and not be offered
    // along with the first.
    forLevel.SetSetting(&RewardSettings::State, "CoreState");
    Manager().Store(forLevel);
    Reboot();
    WaitForGroup();
    Tap(Anywhere);
    // After the restart the known 100 coins are offered and granted: 1 + 100 = 101. The two
    // records left are the one with the unknown item and the one for the other state, whose 5000
    // are not paid out.
    EXPECT_EQ(Held("Coin"), coins + 101);
    EXPECT_EQ(Stored(), 2U);
}

TEST_F(RewardManagerTest, ATooltipListsARewardsPacks) {
    const auto tooltip = std::make_shared<UI::TooltipModel>(Find("CoinWidget"), UI::TooltipPosition::Below);
    tooltip->AddContentText("rewardScreen.header")
        .AddContent(
            std::make_shared<RewardTooltipContentInjection>(RewardOf({Some("Coin", 1500), Some("Hammer", 2)}), "", 1));
    // Awaiting the show makes sure the bubble is laid out before the capture and the check of its
    // text.
    Await(Get<UI::TooltipController>().Show(tooltip)->ShowCompletion());
    SaveCapture("reward-tooltip");
    EXPECT_EQ(TextOf("Bubble/PackView/Amount"), "1 500");
}

} // namespace

} // namespace Core::Rewards
