/*
 * Simulates a long run of levels against the game's own settings and checks how quickly the
 * winnings restore the districts. Each pass of the test's loop plays one level through Play, which
 * prices a partly cleared model with ResultOfClearing and credits the items, then calls Upgrade
 * until nothing more can be bought. Upgrade also counts the finished districts, and that count
 * ends the loop.
 */
#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"
#include "kernel/Game.CoreKernel.Gameplay/LevelsContainer.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelResult.h"
#include "tests/meta/MetaTest.h"

namespace Game {

namespace {

using namespace CoreKernel::TintroveCore;

/// A player who never pays, watches no advert, sells no find and leaves the pawnshop alone. The levels are not played:
/// their blocks are taken off the model, and the game's own rule prices the result.
class EconomyTest : public MetaTest {
protected:
    Progression::IProgressionManager& Progress() { return Get<Progression::IProgressionManager>(); }
    int PlayPrice() { return GetSaga().Biome()->Settings->Config.PlayPrice->Amount(); }
    void Gain(std::string_view item, int amount) { Hold(item, Held(item) + amount); }

    LevelResult ResultOfClearing(float share) {
        const auto info = std::dynamic_pointer_cast<LevelInfo>(Progress().GetCurrentLevel());
        const auto level = std::make_shared<LevelModel>();
        level->SetData(LevelData::Parse(info->LevelDataReference().Load()->Text), PlayPrice());
        level->SetConfig(Assets::Load<GameplayConfig>(GameplayConfig::DefaultAddress));
        level->LoadLayers();
        // The cast rounds down: half of 75 blocks gives 37 to collect.
        int blocks = int(share * float(level->CalculateProgress().Total));
        for (const auto& layer : level->Layers()) {
            // Walks a copy of the blocks, so that whatever CollectBlock does to the layer cannot
            // upset the loop.
            for (const auto& [id, block] : std::decay_t<decltype(layer->Blocks())>(layer->Blocks())) {
                // The safe is tested first, so it takes nothing from the number of blocks still to
                // collect.
                if (!Is<SafeModel>(*block) && blocks-- > 0) {
                    level->CollectBlock(*layer, *block);
                }
            }
        }
        return LevelResult::Calculate(*level, PlayPrice());
    }

    /// Running out of time moves the player on as well.
    void Play(bool wins) {
        const LevelResult result = ResultOfClearing(wins ? 1 : 0.5f);
        // Credits the net of one play, which can be negative: a total of 60 at a price of 100
        // takes 40 coins away.
        Gain("Coin", result.Total() - PlayPrice());
        Gain("Brick", result.Star);
        Progress().LevelWin();
    }

    /// Whether the bricks were enough for anything.
    bool Upgrade() {
        const auto biome = GetSaga().Biome();
        // any_of stops at the first success, so one call buys at most one upgrade and the caller
        // has to repeat it.
        const bool upgraded = std::ranges::any_of(biome->Buildings(), [&](const Saga::BuildingModel& building) {
            return building.CanUpgrade() && GetSaga().TryUpgrade(building, "test");
        });
        // The biome was fetched before the upgrade, so this still asks about the district just
        // upgraded. Its reward and the map must be dismissed before the next level.
        if (upgraded && biome->UpgradeProgress() == biome->MaxUpgradesCount()) {
            ++_districtsDone;
            WaitFor("RewardScreen");
            RunFor(2);
            Tap("RewardScreen");
            WaitFor("MapWindow");
            RunFor(5);
            Use("MapWindow/Close");
        }
        RunFor(0.2);
        return upgraded;
    }

    int _districtsDone = 0;
};

TEST_F(EconomyTest, WinningFourLevelsInFiveRestoresTheDistrictsByAboutLevelSixty) {
    StartAfter(0);
    const auto boosters = Assets::Load<Tricks::TricksConfig>("settings/tricks/TricksConfig")->Tricks;
    std::size_t boostersBought = 0;
    int level = 0;
    int lastUpgrade = 0;
    while (_districtsDone < std::ssize(Get<Saga::SagaSettings>().Biomes)) {
        SCOPED_TRACE(fmt::format("Level {}", ++level));
        ASSERT_GE(Held("Coin"), PlayPrice());
        // Levels 5, 10, 15 and so on are lost.
        Play(level % 5 != 0);
        while (Upgrade()) {
            lastUpgrade = level;
        }
        // After an upgrade at level 7, level 9 may pass without one but level 10 may not.
        ASSERT_LT(level - lastUpgrade, 3) << "Three levels without an upgrade";
        if (level % 10 == 0) {
            // Every tenth level pays for one booster, taken in turn: with three of them, level 40
            // buys the first again.
            const int price = boosters[boostersBought++ % boosters.size()]->Price->Amount();
            ASSERT_GE(Held("Coin"), price);
            Gain("Coin", -price);
        }
    }
    // Accepts 57 to 63 levels.
    EXPECT_NEAR(level, 60, 3);
}

} // namespace

} // namespace Game
