/*
 * Enters a level through the state gateway and plays it by moving the pointer along the paths that
 * the solver found. `PlayToEnd` solves the board as it stands once, then hands the moves in order
 * to `Play`, which waits for the move's layer and a still board before it presses, drags from cell
 * to cell and releases. Cells become pixels through the gameplay camera and the current layout, so
 * a point is worked out just before it is used.
 */
#include "tests/kit/game/LevelPlayer.h"

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"

namespace Kit {

using namespace Game;
using namespace Game::CoreKernel::TintroveCore;

namespace {

/// Seconds in which a block must have followed the pointer by one cell.
constexpr double StepPatience = 2;
/// Frames for a block to settle on its cell before the pointer turns a corner.
constexpr int SettleFrames = 4;

} // namespace

void LevelPlayer::Enter(int spend) {
    const auto& progression = _game.Get<Progression::IProgressionManager>();
    _game.Await(_game.Get<IGameStateGateway>().EnterCore(progression.GroupLevelID(), progression.ActiveGroupID(), spend,
                                                         "hud"));
    _game.WaitForState(GameStates::Core);
}

void LevelPlayer::Enter(const std::vector<LayerPicture>& layers, int seconds) {
    _game.Await(_game.Get<IGameStateGateway>().EnterCore("", "", DrawLevel(layers, seconds)->ToJson(), "test"));
    _game.WaitForState(GameStates::Core);
}

void LevelPlayer::PlayToEnd() {
    const LevelCheck::Solution solution = LevelCheck::Solve(Level());
    if (solution.Result != LevelCheck::Outcome::Solved) {
        // The solver counts layers from zero: a failure on layer 0 is reported as layer 1.
        throw StateError("The solver cannot clear layer {}", solution.Layer + 1);
    }
    for (const LevelCheck::Move& move : solution.Moves) {
        Play(move);
    }
    if (!Level().IsCompleted()) {
        throw StateError("The solver's moves did not end the level");
    }
}

void LevelPlayer::Play(const LevelCheck::Move& move) {
    // The move before may have cleared a layer. Until the next one is current, this move's block
    // would be looked up among the wrong blocks.
    _game.WaitUntil([&] { return Level().LayerIndex() == move.Layer; });
    WaitUntilStill();

    _game.Press(PointOf(move.Path.front()));
    for (std::size_t index = 1; index < move.Path.size(); ++index) {
        const Tile cell = move.Path[index];
        _game.MoveTo(PointOf(cell));
        // A block that has left the layer has no first cell to ask for, so its presence is tested
        // first. The path is that of the block's first cell, hence the comparison with it.
        _game.WaitUntil([&] { return !Level().Layer().HasBlock(move.BlockId) || FirstCellOf(move.BlockId) == cell; },
                        StepPatience);
        // From (0,0) by (1,0) to (2,0) both steps are (1,0), so the pointer runs on. If (1,1)
        // follows instead, the steps differ and the block gets its settling frames. The last cell
        // never counts as straight on, so the block also settles before the release.
        const bool goesStraightOn =
            index + 1 < move.Path.size() && move.Path[index + 1].Subtract(cell) == cell.Subtract(move.Path[index - 1]);
        _game.Step(goesStraightOn ? 0 : SettleFrames);
    }
    _game.Release();
}

void LevelPlayer::LeaveWinWindow() {
    const Ref<Entity> window = _game.WaitFor("WinWindow");
    // The button comes in once the reward has been counted up, and the appraiser's remarks each wait for a tap.
    for (int seconds = 0; window && window->IsActiveInHierarchy() && seconds < GameTest::Patience; ++seconds) {
        const Entity* claim = GameTest::TryFind("WinWindow/Claim");
        // Until the claim button exists the tap goes to the window itself, which moves the remarks
        // along.
        _game.Tap(claim ? *claim : *window);
        _game.RunFor(1);
    }
    _game.WaitForState(GameStates::Meta);
}

void LevelPlayer::WaitUntilStill() {
    _game.WaitUntil([&] { return !_game.Get<ViewManager>().IsLockedByAnimation(); });
    _game.WaitForInput();
}

Vec2 LevelPlayer::PointOf(Tile cell) {
    const Camera& camera = _game.Get<CameraManager>().GameplayCamera();
    return camera.WorldToScreenPoint(Vec3(Level().GetLayout().TileToPixel(cell), 0));
}

Vec2 LevelPlayer::PointOf(int blockId) {
    return PointOf(FirstCellOf(blockId));
}

Tile LevelPlayer::FirstCellOf(int blockId) {
    return *Require(Level().Layer().TryGetBlock(blockId)).IterateAllBlockTiles(Level().Config()).begin();
}

} // namespace Kit
