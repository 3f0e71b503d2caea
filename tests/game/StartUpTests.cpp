/*
 * Boots the game's services and checks what start-up leaves behind: the map, the loading events,
 * the launch colour, the version and the data that events carry. Two further tests cover the item
 * trigger and the lock on the data folder. Tests that use running services call Boot first; the
 * lock test works on the folder alone.
 */
#include "app/Core.Triggers/TriggerManager.h"
#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemManager.h"
#include "engine/host/FolderLock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "foundation/Core.Common/Device.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "main/game/GameInstallers.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "tests/kit/game/ServicesTest.h"

namespace {

using namespace Game;

using StartUpTest = Kit::ServicesTest;

TEST_F(StartUpTest, ReachesTheMapAndReportsEachStageOfLoading) {
    Boot();
    EXPECT_NE(TryFind("MetaHUD"), nullptr);
    EXPECT_EQ(TryFind("InitialScreen"), nullptr);

    Step(10);
    std::vector<std::string> stages;
    for (const Properties& event : Events("init_start")) {
        stages.push_back(event["param_str_a"].ToString());
    }
    // The match is exact, so a stage that is missing, repeated or out of order fails.
    EXPECT_THAT(stages,
                testing::ElementsAre("loading_initial", "loading_startup", "loading_setuped", "loading_complete"));
}

TEST_F(StartUpTest, TheWindowOpensInTheColourOfTheFirstScene) {
    Boot();
    const auto first = Assets::Load<Template>("scenes/First");
    const auto* camera = first->Root().GetComponentInChildren<Camera>(Search::IncludeInactive);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Background(), GameProgram().LaunchColor);
}

TEST_F(StartUpTest, TheProgramStatesTheVersionThatTheGameStoresInProfiles) {
    Boot();
    EXPECT_THAT(Device::Version(), testing::MatchesRegex(R"([0-9]+(\.[0-9]+){1,3})"));
    EXPECT_EQ(GameProgram().Version, Device::Version());
    EXPECT_EQ(Get<IProfileManager>().CurrentVersion().ToString(), Device::Version());
}

TEST_F(StartUpTest, EventsCarryThePlayersProgressAndBalances) {
    Boot();
    auto& saga = Record<Saga::SagaProfile>();
    // This one upgrade gives the step of 1 in the first probe.
    saga.Biomes().at(0)->Buildings().at(0)->Upgrade();
    Get<Analytics::IAnalytics>().LogEvent("probe");
    // The index counts from 0, so 99 is reported as stage 100.
    saga.SetBiomeIndex(99);
    Get<Analytics::IAnalytics>().LogEvent("probe");
    WaitUntil([&] { return Events("probe").size() == 2; });

    const auto events = Events("probe");
    // Reads the balance now, not when the probe was logged, so nothing in between may change it.
    const auto held = [&](const Items::ItemReference& item) {
        return std::to_string(Get<Items::ItemManager>().GetAmount(item));
    };
    EXPECT_EQ(events[0]["level"].ToString(), "1");
    EXPECT_EQ(events[0]["step"].ToString(), "1");
    EXPECT_EQ(events[0]["hard_balance"].ToString(), held(Get<Items::ItemConfig>().Hard));
    EXPECT_EQ(events[0]["money_balance"].ToString(), held(Get<Items::ItemConfig>().Soft));
    EXPECT_EQ(events[1]["stage"].ToString(), "100");
    EXPECT_EQ(events[1]["step"].ToString(), "0");
}

TEST_F(StartUpTest, TheItemTriggerFiresInsideATransactionUntilItIsUnbound) {
    Boot();
    const auto target = std::make_shared<Object>();
    // Starts at 0; the callback holds its own share of the counter.
    const auto fired = std::make_shared<int>();
    const auto grant = [&] {
        Get<Items::ItemManager>().Apply(
            {{Get<Items::ItemConfig>().InitialItems.at(0)}, Items::TransactionSource::INITIAL});
    };

    Get<TriggerManager>().Bind("ItemChangedTrigger", target, [fired] { ++*fired; });
    grant();
    // No frame is stepped after the grant, so the trigger must fire before Apply returns.
    EXPECT_EQ(*fired, 1);
    Get<TriggerManager>().Unbind("ItemChangedTrigger", target);
    grant();
    EXPECT_EQ(*fired, 1);
}

TEST_F(StartUpTest, ADataFolderServesOneCopyAtATime) {
    FileSystem files;
    std::optional<FolderLock> first(std::in_place, files, DataFolder());
    // The extra parentheses keep the macro from splitting its argument at the comma.
    EXPECT_THROW((FolderLock{files, DataFolder()}), StateError);
    first.reset();
    EXPECT_NO_THROW((FolderLock{files, DataFolder()}));
}

} // namespace
