#include "tutorial/Game.Tutorial.Scripts/Level/GuidedMoves.h"

#include "services/Game.Quit/QuitWindow.h"
#include "services/Game.Settings/SettingsWindow.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

namespace {

bool IsQuitPrompt(const UI::WindowEvent& event) {
    return Is<Quit::QuitWindowModel>(*event.Model);
}

bool IsMenu(const UI::WindowEvent& event) {
    return IsQuitPrompt(event) || Is<Settings::SettingsWindowModel>(*event.Model);
}

} // namespace

void TutorialCoreBlocksConfig::Describe(Fields& field) {
    field("TargetCell", TargetCell);
    field("FunnelId", FunnelId);
    Super::Describe(field);
}

void TutorialCoreBlocks::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(ProcessEvent::PROCESSED, &TutorialCoreBlocks::OnProcessed);
    on(UI::WindowEvent::SHOW_INITIATION, &TutorialCoreBlocks::OnWindowShow);
    on(UI::WindowEvent::HIDE_COMPLETION, &TutorialCoreBlocks::OnWindowHidden);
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
    _advisorShown = true;

    co_await Until([this] { return _finished; }, token);
    ClearScreen();
    UnlockUI();
    co_await Until([this] { return Level().IsCompleted(); }, token);
}

void TutorialCoreBlocks::OnDisposed() {
    _handDelay.Cancel();
    Super::OnDisposed();
}

void TutorialCoreBlocks::OnProcessed(const ProcessEvent& event) {
    if (!_finished && event.LevelObject.As<MoveBlockModel>()) {
        _funnelTracker->Track(Config().FunnelId);
        LiftRestriction();
        _finished = true;
    }
}

void TutorialCoreBlocks::OnWindowShow(const UI::WindowEvent& event) {
    _windowShown = true;
    if (IsMenu(event)) {
        HideHand();
    }
}

void TutorialCoreBlocks::OnWindowHidden(const UI::WindowEvent& event) {
    _windowShown = false;
    if (_advisorShown && IsMenu(event)) {
        ShowHandLater(_handDelay.Restart()).Forget();
    }
}

Task<> TutorialCoreBlocks::ShowHandLater(CancellationToken token) {
    co_await Delay(0.75, token);
    if (!_finished && !_windowShown) {
        SwipeDown(*_block);
    }
}

void TutorialCoreSafe::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(UI::WindowEvent::SHOW_INITIATION, &TutorialCoreSafe::OnWindowShow);
    on(UI::WindowEvent::HIDE_COMPLETION, &TutorialCoreSafe::OnWindowHidden);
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
    const Rect bounds = ViewOf(safe)->GetWorldBounds();
    const Rect lane{bounds.x, bounds.y - 2 * bounds.height, bounds.width + 0.8f, 3 * bounds.height};
    NewHint(TextAnchor::Top, Config().FirstHint).Holes = {HoleOverBoard(lane, Vec2(1.2f))};
    co_await ShowHint(token);
    _safeModel = safe;
    SwipeDown(*safe);

    co_await While([&] { return safe->Position() == start; }, token);
    _gameplayManager->BlockTimer = false;
    _gameplayManager->StartTimer();
    _funnelTracker->Track("CoreTutorialSafe_tap01");
}

void TutorialCoreSafe::OnWindowShow(const UI::WindowEvent& event) {
    if (IsQuitPrompt(event)) {
        HideHand();
    }
}

void TutorialCoreSafe::OnWindowHidden(const UI::WindowEvent& event) {
    if (_safeModel && !HasHand() && IsQuitPrompt(event)) {
        SwipeDown(*_safeModel);
    }
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
