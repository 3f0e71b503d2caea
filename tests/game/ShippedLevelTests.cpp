/*
 * Solves, times and plays the shipped levels through the game's own progression, five to a test.
 * Each test first wins its way to its batch without playing, then takes the levels in order, since
 * leaving one win window must bring up the next level.
 */
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "tests/kit/game/LevelPlayer.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr int ShippedLevels = 60;
constexpr int LevelsInABatch = 5;

/// The pace of a player who knows the way, in seconds.
constexpr float SecondsAMove = 2.5f;
constexpr float SecondsOver = 10;

/// The parameter is the first level of a batch, from 0. Batches spread over the test processes.
class ShippedLevelTest : public Kit::GameTest, public testing::WithParamInterface<int> {
protected:
    Progression::IProgressionManager& Progress() { return Get<Progression::IProgressionManager>(); }

    // A solution of 20 moves needs a limit of at least 20 * 2.5 + 10 = 60 seconds.
    void ExpectTimeEnough(const std::vector<LevelCheck::Move>& moves) {
        const LevelModel& level = _player.Level();
        EXPECT_GE(float(level.GetLevelData().Time), float(moves.size()) * SecondsAMove + SecondsOver);

        // A fuse is held against the moves of its own layer only, its block's own move included:
        // the third move in a layer needs 7.5 seconds.
        std::map<int, int> movesInLayer;
        for (const LevelCheck::Move& move : moves) {
            const float seconds = float(++movesInLayer[move.Layer]) * SecondsAMove;
            if (const auto bomb = level.Layers()[move.Layer]->TryGetBlock(move.BlockId)->GetFeature<IFeatureTimer>()) {
                EXPECT_GE(bomb->Remaining(), seconds) << "The fuse of block " << move.BlockId;
            }
        }
    }

    Kit::LevelPlayer _player{*this};
};

TEST_P(ShippedLevelTest, IsWonInTimeWithThePointerAndLeftForTheMap) {
    while (Progress().GlobalLevelID() < GetParam()) {
        Progress().LevelWin();
    }
    for (int level = GetParam(); level < GetParam() + LevelsInABatch; ++level) {
        SCOPED_TRACE(fmt::format("Level {}", level + 1));
        ASSERT_EQ(Progress().GlobalLevelID(), level);
        _player.Enter();
        ExpectTimeEnough(LevelCheck::Solve(_player.Level()).Moves);
        _player.PlayToEnd();
        _player.LeaveWinWindow();
    }
    // Only the batch from 55 ends at 60, so it alone must have begun a loop; the others must not.
    EXPECT_EQ(Progress().ActiveGroupLoop() > 0, Progress().GlobalLevelID() == ShippedLevels);
}

INSTANTIATE_TEST_SUITE_P(From, ShippedLevelTest, testing::Range(0, ShippedLevels, LevelsInABatch));

} // namespace

} // namespace Game::CoreKernel::TintroveCore
