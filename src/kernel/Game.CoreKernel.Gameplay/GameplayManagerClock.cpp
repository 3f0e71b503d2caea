/*
 * Counts down the level's clock and the timed blocks of the current layer, once per frame. A tick
 * does nothing until the timer has started, while pause requests are open, once the level is
 * completed, or while a freeze lasts. Pauses are a counter fed by window, settings and booster
 * events, so an opening event relies on its closing partner. Timers that run out hand their
 * results to the rules through Process, and a clock that reaches zero ends the level as a loss.
 */
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "interfaces/Game.Interface.Settings/SettingsEvent.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

/// By name, since the shop lies above the level.
bool IsShop(const UI::WindowEvent& event) {
    return event.Window.Name() == "BankWindow";
}

} // namespace

void GameplayManager::Subscribe(Handlers& on) {
    using Settings::SettingsEvent;
    using Tricks::TrickEvent;
    // The pausing types pair up by position with the resuming ones below; a type added to one list
    // needs its partner in the other, or the counter drifts.
    for (const auto type : {TrickEvent::SHOW_BUY_WINDOW, SettingsEvent::OPEN, TrickEvent::START_ANIMATION}) {
        on(type, &GameplayManager::OnTimerPausedRequest);
    }
    for (const auto type : {TrickEvent::HIDE_BUY_WINDOW, SettingsEvent::CLOSE, TrickEvent::END_ANIMATION}) {
        on(type, &GameplayManager::OnTimerResumeRequest);
    }
    on(UI::WindowEvent::SHOW_INITIATION, &GameplayManager::OnWindowOpening);
    on(UI::WindowEvent::HIDE_INITIATION, &GameplayManager::OnWindowClosing);
}

void GameplayManager::Tick() {
    // HandleTimerFreeze stands last because it uses up freeze time: when an earlier condition
    // already stops the tick, the freeze is held as well.
    if (!_timerStarted || _timerPaused > 0 || IsCompleted() || !HasTimer || HandleTimerFreeze()) {
        return;
    }
    _levelModel->SetTime(_levelModel->Time() - Time::Delta());
    UpdateTimers();
    // A bomb may just have won the level.
    if (_levelModel->Time() <= 0 && !IsCompleted()) {
        // Set before LevelEnd, which waits over several frames; without it the next Tick would
        // find the time still spent and end the level again.
        _levelModel->SetCompleted(true);
        CancelTrickActivation();
        LevelEnd(Progression::LevelStatus::Lose).Forget();
    }
}

bool GameplayManager::HandleTimerFreeze() {
    const bool frozen = _levelModel->TimerFreeze() > 0;
    if (frozen && !_wasTimerFreeze) {
        _dispatcher->Dispatch(TimerFreezeEvent(TimerFreezeEvent::TIMER_FREEZE));
        TellTimerViews(&ITimerFeatureView::OnPause);
    } else if (!frozen && _wasTimerFreeze) {
        // Runs on the first frame after the freeze is used up, and the clock counts again in that
        // same frame.
        _levelModel->SetMaxTimerFreeze(0);
        _dispatcher->Dispatch(TimerFreezeEvent(TimerFreezeEvent::TIMER_UNFREEZE));
        TellTimerViews(&ITimerFeatureView::OnResume);
    }
    if (frozen) {
        _levelModel->SetTimerFreeze(_levelModel->TimerFreeze() - Time::Delta());
    }
    return _wasTimerFreeze = frozen;
}

void GameplayManager::UpdateTimers() {
    std::vector<std::shared_ptr<ILevelObject>> results;
    const ViewConfig& config = _viewManager->GetViewConfig();
    bool ticks = false;
    // Results are only gathered here and processed after the loop, because Process can take blocks
    // off the layer that is being walked.
    _levelModel->Layer().ForEachFeature<IFeatureTimer>([&](IFeatureTimer& timer) {
        const int before = Truncate(timer.Remaining());
        timer.SetRemaining(timer.Remaining() - Time::Delta());
        const int after = Truncate(timer.Remaining());
        // With a FuseTickTime of 5, going from 5.01 to 4.99 ticks (5 becomes 4), while 6.01 to
        // 5.99 does not, as 5 is not below 5. Several timers in one frame share one sound.
        ticks = ticks || (after != before && after >= 0 && after < config.FuseTickTime);
        if (auto* view = _viewManager->TryGetView<ITimerFeatureView>(timer)) {
            view->OnTick();
        }
        if (timer.Remaining() <= 0) {
            results.push_back(timer.TimerResult());
        }
    });
    if (ticks) {
        _viewManager->AudioManager().PlaySound(config.FuseTickSfx);
    }
    for (const auto& result : results) {
        Process(*result);
    }
}

void GameplayManager::StartTimer() {
    if (_timerStarted || !HasTimer || BlockTimer) {
        return;
    }
    SyncTimers();
    _timerStarted = true;
    _dispatcher->Dispatch(UpdateEvent(UpdateEvent::TIMER_START));
    TellTimerViews(&ITimerFeatureView::OnResume);
}

void GameplayManager::SyncTimers() {
    // Cutting the fractions, say 90.7 to 90 and 12.3 to 12, makes the clock and the block timers
    // change their whole seconds in step.
    _levelModel->SetTime(std::trunc(_levelModel->Time()));
    _levelModel->Layer().ForEachFeature<IFeatureTimer>(
        [](IFeatureTimer& timer) { timer.SetRemaining(std::trunc(timer.Remaining())); });
}

void GameplayManager::TellTimerViews(void (ITimerFeatureView::*notice)()) const {
    _levelModel->Layer().ForEachFeature<IFeatureTimer>([&](const IFeatureTimer& timer) {
        if (auto* view = _viewManager->TryGetView<ITimerFeatureView>(timer)) {
            (view->*notice)();
        }
    });
}

void GameplayManager::OnTimerPausedRequest() {
    if (++_timerPaused > 0 && _timerStarted) {
        _dispatcher->Dispatch(UpdateEvent(UpdateEvent::TIMER_PAUSE));
        TellTimerViews(&ITimerFeatureView::OnPause);
    }
}

void GameplayManager::OnTimerResumeRequest() {
    // Two open pauses need two resumes: going from 2 to 1 stays silent, and 1 to 0 tells the
    // views.
    if (--_timerPaused <= 0 && _timerStarted) {
        _dispatcher->Dispatch(UpdateEvent(UpdateEvent::TIMER_RESUME));
        TellTimerViews(&ITimerFeatureView::OnResume);
    }
}

void GameplayManager::OnWindowOpening(const UI::WindowEvent& event) {
    if (IsShop(event)) {
        OnTimerPausedRequest();
    }
}

void GameplayManager::OnWindowClosing(const UI::WindowEvent& event) {
    if (IsShop(event)) {
        OnTimerResumeRequest();
    }
}

} // namespace Game::CoreKernel::TintroveCore
