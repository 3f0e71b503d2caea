/*
 * Checks how wins and losses move a player through the level groups of the game's own
 * configuration. The tests drive the progression manager directly through Win, without playing a
 * level, and derive the expected positions from the sizes of the first and last groups.
 */
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "tests/kit/game/GameTest.h"

namespace Game::Progression {
namespace {

class ProgressionTest : public Kit::GameTest {
protected:
    IProgressionManager& Progress() { return Get<IProgressionManager>(); }

    // Starts each level before winning it, as a real play would.
    void Win(int levels) {
        for (int level = 0; level < levels; ++level) {
            Progress().LevelStart();
            Progress().LevelWin();
        }
    }
};

TEST_F(ProgressionTest, TheFiniteGroupIsPlayedOnceAndTheInfiniteOneForEver) {
    const auto groups = Get<IProgressionConfig>().GetGroups();
    const int finite = groups.front()->TotalLevels();
    const int infinite = groups.back()->TotalLevels();

    Win(finite - 1);
    // Level indices start at 0, so after finite - 1 wins the group's last level is current.
    EXPECT_EQ(Progress().GetCurrentLevel(), groups.front()->GetLevel(finite - 1));
    Win(1);
    EXPECT_EQ(Progress().GetCurrentLevel(), groups.back()->GetLevel(0));
    Win(infinite + 1);
    // With 5 levels in the group, 5 wins lead back to index 0 and the sixth to index 1.
    EXPECT_EQ(Progress().GetCurrentLevel(), groups.back()->GetLevel(1));

    Reboot();
    EXPECT_EQ(Progress().ActiveGroupID(), "endless");
    EXPECT_EQ(Progress().GroupLevelID(), 1);
    // The global number counts every win and does not go round with the group.
    EXPECT_EQ(Progress().GlobalLevelID(), finite + infinite + 1);
}

TEST_F(ProgressionTest, WithoutAnInfiniteGroupTheLastOneGoesRound) {
    const auto groups = Get<IProgressionConfig>().GetGroups();
    const JsonValue finite = JsonValue::Parse(R"({"_infinite": false})");
    // Overwrites the flag in the live configuration object, so it must happen before the wins.
    Fields::Of(Require(AsObject(groups.back().get()))).Read(JsonReader(finite));

    Win(groups.front()->TotalLevels() + groups.back()->TotalLevels() + 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), groups.back()->GetLevel(1));
    EXPECT_EQ(Progress().ActiveGroupLoop(), 0);
}

TEST_F(ProgressionTest, ALossEndsTheStreakAndKeepsTheLevel) {
    Win(2);
    EXPECT_EQ(Progress().WinStreak(), 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Progress().LevelStart();
        Progress().LevelLose();
    }
    // Two wins put the player on level 2, and two losses leave the number there.
    EXPECT_EQ(Progress().GlobalLevelID(), 2);
    EXPECT_EQ(Progress().WinStreak(), 0);
    EXPECT_EQ(Progress().LoseStreak(), 2);
    EXPECT_EQ(Progress().CurrentAttempt(), 2);

    Win(1);
    EXPECT_EQ(Progress().LoseStreak(), 0);
    EXPECT_EQ(Progress().CurrentAttempt(), 0);
}

} // namespace
} // namespace Game::Progression
