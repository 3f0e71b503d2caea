#include "tutorial/Game.Tutorial.Scripts/Level/GuidedMoves.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

void TutorialCoreBlocksConfig::Describe(Fields& field) {
    field("TargetCell", TargetCell);
    field("FunnelId", FunnelId);
    Super::Describe(field);
}

void TutorialCoreBlocks::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(ProcessEvent::PROCESSED, &TutorialCoreBlocks::OnProcessed);
}

Task<> TutorialCoreBlocks::Step1(CancellationToken token) {
    _gameplayManager->HasTimer = false;
    _gameplayManager->HasTricks = false;
    co_await Open(token);

    _block = Level().Layer().TryGetBlock(Config().TargetCell);
    // Settings whose cell holds no block end the lesson here, which gives the board back.
    Require(_block);
    if (BlockView* view = ViewOf(_block)) {
        view->BlockHorizontalMove = true;
    }
    RestrictTo(_block);
    NewHint(TextAnchor::Middle, Config().FirstHint).VeilStatus = Advisor::VeilStatus::None;
    co_await ShowHint(token);
    SwipeDown(*_block);

    co_await Until([this] { return _finished; }, token);
    ClearScreen();
    UnlockUI();
    co_await Until([this] { return Level().IsCompleted(); }, token);
}

void TutorialCoreBlocks::OnProcessed(const ProcessEvent& event) {
    if (!_finished && event.LevelObject.As<MoveBlockModel>()) {
        _funnelTracker->Track(Config().FunnelId);
        LiftRestriction();
        _finished = true;
    }
}

Task<> TutorialCoreSafe::Step1(CancellationToken token) {
    _gameplayManager->BlockTimer = true;
    const Finally release([this] {
        if (_gameplayManager) {
            _gameplayManager->BlockTimer = false;
        }
    });
    if (!co_await Open(token)) {
        co_return;
    }
    const std::shared_ptr<BlockModel> safe = Level().Layer().TryGetSafe();
    if (!ViewOf(safe)) {
        co_return;
    }

    RestrictTo(safe);
    const Tile start = safe->Position();
    // The safe itself, as the other lessons show what they teach: the blocks and exits around it are seen whole or not
    // at all, and the hand shows where it goes.
    const BlockView& view = *ViewOf(safe);
    const Rect area = WithoutBottom(view.GetWorldBounds(), FrontFaceShare);
    NewHint(TextAnchor::Top, Config().FirstHint).Holes = {HoleOverWorld(AroundBlocks(area, Vec2(1.2f), {&view}))};
    co_await ShowHint(token);
    SwipeDown(*safe);

    co_await While([&] { return safe->Position() == start; }, token);
    _gameplayManager->BlockTimer = false;
    _gameplayManager->StartTimer();
    _funnelTracker->Track("CoreTutorialSafe_tap01");
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
