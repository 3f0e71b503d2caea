/*
 * Gives the board tests one level player and short ways to drag blocks, use boosters and look up a
 * block in the model or its view. Input goes through the pointer as in play, so frames have to run
 * before the model follows. IsInOrder compares the model with itself and with the views, and can
 * be asked after any move.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "economy/Core.Items/ItemManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "tests/kit/game/LevelPlayer.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::CoreKernel::TintroveCore {

class BoardTest : public Kit::GameTest {
protected:
    ViewManager& Board() { return Get<ViewManager>(); }
    LevelModel& Level() { return _player.Level(); }
    std::shared_ptr<BlockModel> Block(char id) { return Level().Layer().TryGetBlock(id); }
    BlockView& ViewOf(char id) { return Require(Board().TryGetView<BlockView>(Require(Block(id)))); }

    template <class T>
    std::size_t Count() {
        return Board().GetLevelView().Owner().GetComponentsInChildren<T>().size();
    }

    /// Presses a block, and moves the pointer by so many cells at once.
    void Pull(char id, Vec2 cells) {
        // Points are read from the screen, so a board still in motion would give a stale start.
        // The pointer stays down afterwards, and the caller has to release it.
        _player.WaitUntilStill();
        const Vec2 start = _player.PointOf(id);
        Press(start);
        // The step between two diagonal tiles turns cells into screen units on both axes, with the
        // right sign for y.
        MoveTo(start + cells * (_player.PointOf(Tile{1, 1}) - _player.PointOf(Tile{0, 0})));
    }

    void Slide(char id, Vec2 cells) {
        Pull(id, cells);
        RunFor(0.3);
        Release();
    }

    /// Gives the player one, and asks to use it.
    void AskForBooster(std::string_view name) {
        const Items::ItemReference item(fmt::format("settings/items/{}", name));
        Get<Items::ItemManager>().Apply({Items::Consumable(item, 1), "test"});
        // The task is not awaited, because a booster may wait for a target that the test taps
        // later.
        Get<GameplayManager>().TryApplyItem(item).Forget();
    }

    void UseBooster(std::string_view name, char target) {
        _player.WaitUntilStill();
        AskForBooster(name);
        RunFor(0.5);
        Tap(_player.PointOf(target));
        // Returns only once the target is gone, so this suits boosters that remove the block they
        // are used on.
        WaitUntil([&] { return !Block(target); });
    }

    /// Every block is on cells of its own, and is shown there.
    testing::AssertionResult IsInOrder() {
        // Obstacles are entered first, so a block on an obstacle fails the same insert as a block
        // on another's cell.
        std::unordered_set<Tile> taken(Level().Layer().Obstacles().begin(), Level().Layer().Obstacles().end());
        for (const auto& [id, block] : Level().Layer().Blocks()) {
            for (const Tile& tile : block->IterateAllBlockTiles(Level().Config())) {
                if (!Level().HasCell(tile) || !taken.insert(tile).second ||
                    Level().Layer().TryGetBlock(tile) != block) {
                    return testing::AssertionFailure() << char(id) << " has no right to " << tile.ToString();
                }
            }
            const Vec2 shown = ViewOf(char(id)).Position();
            // Position is the place the view belongs to, not the gliding ShownPosition, so a block
            // may pass while it is still settling.
            if (glm::distance(shown, Level().GetLayout().TileToPixel(block->Position())) > 0.01f) {
                return testing::AssertionFailure() << char(id) << " is shown off its cell";
            }
        }
        return testing::AssertionSuccess();
    }

    Kit::LevelPlayer _player{*this};
};

} // namespace Game::CoreKernel::TintroveCore
