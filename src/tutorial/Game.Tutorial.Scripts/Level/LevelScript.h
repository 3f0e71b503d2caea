#pragma once

#include "app/Game.Common/CameraManager.h"
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Restrictions/IRestrictionsController.h"
#include "tutorial/Game.Tutorial.Scripts/GuidedScript.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

using namespace Game::Tutorial;

/// A block's picture includes its front face, which the raised top of the block below it covers: the share of its
/// height that a hole leaves out.
constexpr float FrontFaceShare = 0.15f;
/// Of the narrowest block: how far a block's picture may reach past its cells, over its neighbours'.
constexpr float BlockSlack = 0.1f;
/// The rectangle without that share of its height at its foot.
Rect WithoutBottom(const Rect& rect, float share);
/// In the gameplay's world, as the entity and its children are drawn; nothing if none of them is.
std::optional<Rect> DrawnBounds(const Entity& entity);
/// In the gameplay's world, as each exit of the board is drawn.
std::vector<Rect> DrawnExits(const ViewManager& views);
/// A rectangle of the gameplay's world in the interface's world.
Rect InInterface(const CameraManager& cameras, const Rect& world);
/// In the interface's world, the board's frame and each of its exits as they are drawn: every hint in a level leaves
/// them in sight.
std::vector<Rect> BoardInSight(const ViewManager& views, const CameraManager& cameras);

class LevelScriptConfig : public TutorialScriptConfig {
    ENGINE_TYPE(LevelScriptConfig, TutorialScriptConfig)

    void Describe(Fields& field) override;

    /// From 0.
    int Level = 0;
    Hint FirstHint;

protected:
    virtual void DescribeHints(Fields& field);
};

/// A tutorial that belongs to one level.
class LevelScript : public GuidedScript {
    ENGINE_TYPE(LevelScript, GuidedScript)

    void Inject(Injector& in) override;
    bool CanRun() const final;

protected:
    using Holes = std::vector<Advisor::HoleInfo>;
    /// A hole in the gameplay's world: its rectangle, and what it shows whole beside it.
    struct WorldHole {
        Rect Main;
        std::vector<Rect> Beside;
    };

    void OnTrigger() final { LockUI(); }
    void OnDisposed() override;

    /// Lets the level's screen appear, and waits for it with input off. False if the level is over by then.
    Task<bool> Open(CancellationToken token);
    /// "3-1" is the first step in the third level.
    void TrackLevelStep(int step);
    /// Darkens all but the holes until the player taps.
    Task<> Explain(std::string anchor, Hint hint, Holes holes, CancellationToken token);

    /// Only this block can be picked up, until `LiftRestriction`.
    void RestrictTo(const std::shared_ptr<BlockModel>& block);
    void LiftRestriction();
    /// Shows nothing without a view.
    void SwipeDown(const BlockModel& block);

    const LevelScriptConfig& LevelConfig() const {
        return static_cast<const LevelScriptConfig&>(*Descriptor()->Config);
    }
    LevelModel& Level() const { return _gameplayManager->GetLevelModel(); }
    /// Null for a null block, and for one without a view.
    BlockView* ViewOf(const std::shared_ptr<BlockModel>& block) const;
    Advisor::HoleInfo HoleOverWorld(const Rect& world, Vec2 scale) const {
        return HoleOver(_cameraManager->WorldToUIRect(world), scale);
    }
    Advisor::HoleInfo HoleOverWorld(const WorldHole& world) const;
    /// The same, scaled about its middle in the world, and grown to take in whole every exit of the board that its
    /// edge would cross; a hole that cuts an exit in two reads as pointing at it.
    Advisor::HoleInfo HoleOverBoard(const Rect& world, Vec2 scale) const;
    /// The hole, grown to take in whole every exit of the board that its edge would cross.
    Advisor::HoleInfo TakingInExits(const Advisor::HoleInfo& hole) const;
    std::vector<Rect> InSight() const override { return BoardInSight(*_viewManager, *_cameraManager); }
    /// A hole in the world around what a lesson shows, scaled about its middle, kept to the field inside the frame's
    /// borders and to whole cells where it ends on the floor, and then cut back, side by side, to the edge of every
    /// other block and exit that it would slice, as far as `shown` allows. What no cut leaves out it shows whole beside
    /// its rectangle, cell by cell, so that each is seen whole or not at all and the hole stays about the size of what
    /// it shows. `taught` are the blocks that the lesson speaks of, which stay in the hole.
    WorldHole AroundBlocks(const Rect& shown, Vec2 scale, const std::vector<const BlockView*>& taught) const;

    Ref<GameplayManager> _gameplayManager;
    Ref<ViewManager> _viewManager;
    Ref<CameraManager> _cameraManager;

private:
    Ref<IRestrictionsController> _restrictionsController;
    CoreKernel::Restrictions _restrictions;
};

} // namespace Game::CoreKernel::TintroveCore::Tutorials
