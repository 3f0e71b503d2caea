#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"

#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "kernel/Game.CoreKernel.Tintrove/Restrictions/BlockRestriction.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

void LevelScriptConfig::Describe(Fields& field) {
    field("Level", Level);
    DescribeHints(field);
    Super::Describe(field);
}

void LevelScriptConfig::DescribeHints(Fields& field) {
    field("HintText", FirstHint.Key);
    field("AppriserState", FirstHint.Mood);
}

void LevelScript::Inject(Injector& in) {
    Super::Inject(in);
    in(_gameplayManager);
    in(_viewManager);
    in(_cameraManager);
    in(_restrictionsController);
}

bool LevelScript::CanRun() const {
    return _gameplayManager->LevelID() == LevelConfig().Level && !Level().IsCompleted();
}

void LevelScript::OnDisposed() {
    LiftRestriction();
    Super::OnDisposed();
}

Task<bool> LevelScript::Open(CancellationToken token) {
    TrackLevelStep(1);
    PrepareCompleted.TrySetResult();
    BlockInput();
    co_await WaitForHUD(token);
    co_await Delay(0.35, token);
    UnblockInput();
    // A booster's introduction may have come first.
    if (_windowManager->IsAnyOpened()) {
        co_await While([this] { return _windowManager->IsAnyOpened(); }, token);
    }
    co_return !Level().IsCompleted();
}

void LevelScript::TrackLevelStep(int step) {
    TrackStep(fmt::format("{}-{}", LevelConfig().Level + 1, step));
}

Task<> LevelScript::Explain(std::string anchor, Hint hint, Holes holes, CancellationToken token) {
    HintModel& model = NewTapHint(anchor, hint);
    model.FullRaycastBlock = true;
    model.Holes = std::move(holes);
    co_await ShowHint(token);
    co_await WaitForTap(token);
    HideHint();
}

Advisor::HoleInfo LevelScript::HoleOverBoard(const Rect& world, Vec2 scale) const {
    return TakingInExits(HoleOverWorld(Rect::FromCenter(world.Center(), world.Size() * scale), Vec2(1)));
}

Advisor::HoleInfo LevelScript::TakingInExits(const Advisor::HoleInfo& hole) const {
    // The hole's place is in the interface's world and its size in the canvas's units, so the exits are compared
    // with it in the interface's world.
    const Vec2 canvas = Vec2(Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner().LocalScale());
    const auto toInterface = [this](const Rect& world) {
        const Vec2 low = _cameraManager->WorldToUIPos({world.Min(), 0});
        const Vec2 high = _cameraManager->WorldToUIPos({world.Max(), 0});
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    };
    std::vector<Rect> exits;
    for (const auto& [id, exit] : Level().Layer().Exits()) {
        if (const auto* view = _viewManager->TryGetView<ExitView>(*exit)) {
            std::optional<Rect> drawn;
            for (const auto& renderer : view->Owner().GetComponentsInChildren<SpriteRenderer>()) {
                const Rect bounds = renderer.Lock()->Bounds();
                drawn = drawn ? drawn->Union(bounds) : bounds;
            }
            if (drawn) {
                exits.push_back(toInterface(*drawn));
            }
        }
    }
    Rect area = Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * canvas);
    // Taking in one exit can reach the next along the same border.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Rect& exit : exits) {
            const Rect both = area.Union(exit);
            if (area.Overlaps(exit) && both != area) {
                area = both;
                grown = true;
            }
        }
    }
    return {Vec3(area.Center(), hole.Position.z), area.Size() / canvas};
}

void LevelScript::RestrictTo(const std::shared_ptr<BlockModel>& block) {
    _restrictions = {std::make_shared<BlockRestriction>(block)};
    _restrictionsController->SetRestrictions(_restrictions);
}

void LevelScript::LiftRestriction() {
    if (_restrictionsController) {
        _restrictionsController->RemoveRestrictions(std::exchange(_restrictions, {}));
    }
}

void LevelScript::SwipeDown(const BlockModel& block) {
    if (const auto* view = _viewManager->TryGetView<BlockView>(block)) {
        SwipeDownFrom(_cameraManager->WorldToUIPos(view->Position()));
    }
}

BlockView* LevelScript::ViewOf(const std::shared_ptr<BlockModel>& block) const {
    return block ? _viewManager->TryGetView<BlockView>(*block) : nullptr;
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
