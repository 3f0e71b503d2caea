/*
 * Shows the state of a running level and reacts to its events. ShowInitiation prepares the display
 * from the level and the configuration and starts the countdown; after that, kernel events drive
 * the progress, the layers and the freeze, while the countdown's changes drive the clock's text,
 * sounds and alarm. The freeze flag is shared: while it is set, OnUpdate moves the frost bar and
 * ordinary timer events leave the clock's animation alone. The HUD also acts as a widget
 * controller and opens the bank on request.
 */
#include "app/Game/Core/CoreHUD.h"

#include "app/Game/Core/CoreState.h"
#include "engine/platform/RawInput.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/BuildConstants.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/TimeText.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"

namespace Game {

using CoreKernel::TintroveCore::TimerFreezeEvent;
using CoreKernel::TintroveCore::UpdateEvent;

namespace {

/// The length of the frost's "end" clip.
constexpr float FreezeEndSeconds = 0.333f;

} // namespace

void CoreHUD::Describe(Fields& field) {
    field("_timerContainer", _timerContainer);
    field("_timer", _timer);
    field("_timerAnimator", _timerAnimator);
    field("_timerState", _timerState);
    field("_timerText", _timerText);
    field("_timerEffect", _timerEffect);
    field("_timerEndTime", _timerEndTime);
    field("_tickTime", _tickTime);
    field("_tickSfx", _tickSfx);
    field("_timeUpSfx", _timeUpSfx);
    field("_freezeAnimator", _freezeAnimator);
    field("_freezeProgressBar", _freezeProgressBar);
    field("_progressBar", _progressBar);
    field("_progressAnimator", _progressAnimator);
    field("_progressBarThreshold", _progressBarThreshold);
    field("_progressBarThresholdText", _progressBarThresholdText);
    field("_profitSfx", _profitSfx);
    field("_layerSfx", _layerSfx);
    field("_layersContainer", _layersContainer);
    field("_layers", _layers);
    field("_tricks", _tricks);
    field("_softWidget", _softWidget);
    field("_debugText", _debugText);
    Super::Describe(field);
}

void CoreHUD::Inject(Injector& in) {
    Super::Inject(in);
    in(_gameplay);
    in(_level);
    in(_config);
    in(_progression);
    in(_context);
    // A scene may have no bank, which is why the code checks for null before using it.
    in.Optional(_bank);
    in(_tutorialLocker);
    in(_itemConfig);
    in(_audioManager);
    in(_widgetManager);
}

void CoreHUD::Subscribe(Handlers& on) {
    on(UpdateEvent::TIMER_START, &CoreHUD::OnTimerEvent);
    on(UpdateEvent::TIMER_RESUME, &CoreHUD::OnTimerEvent);
    on(UpdateEvent::TIMER_PAUSE, &CoreHUD::OnTimerEvent);
    on(TimerFreezeEvent::TIMER_FREEZE, &CoreHUD::OnFreeze);
    on(TimerFreezeEvent::TIMER_UNFREEZE, &CoreHUD::OnUnfreeze);
    on(UpdateEvent::UPDATE, &CoreHUD::OnProgress);
    on(UpdateEvent::LAYER, &CoreHUD::OnLayer);
    on(UpdateEvent::LEVEL_COMPLETE, &CoreHUD::OnLevelComplete);
    on(Bank::BankEvent::HIDE, &CoreHUD::HideBank);
}

void CoreHUD::Expose(Actions& action) {
    action("ShowBankHard", &CoreHUD::ShowBankHard);
    action("ShowBankSoft", &CoreHUD::ShowBankSoft);
}

// Everything the player sees is set up before the base class is awaited, so that the HUD does not
// appear with stale values.
Task<> CoreHUD::ShowInitiation(CancellationToken token) {
    _tricks->SetActive(_gameplay->HasTricks);
    _timerContainer->SetActive(_gameplay->HasTimer);
    ShowTimerState();
    SetUpProgress();
    SetUpLayers();
    StartCountdown();
    // Must follow StartCountdown, so that the pulsing copy starts from the clock's own text.
    // OnTimerUpdate keeps the two equal from then on.
    _timerEffect->SetText(_timerText->Text());
    co_await Super::ShowInitiation(token);
    SetUpDebugLine();
}

// Hides the coin widget and shows the others in full with their background.
void CoreHUD::UpdateWidget(UI::Widget& widget) {
    widget.UpdateState(_softWidget == &widget ? UI::WidgetState::Hidden : UI::WidgetState::BackgroundFull);
}

// It comes before the level's windows, and so those of them that rule the widgets rule above it.
void CoreHUD::OnEnable() {
    if (_widgetManager) {
        _widgetManager->Register(*this);
    }
}

void CoreHUD::OnDisable() {
    if (_widgetManager) {
        _widgetManager->Unregister(*this);
    }
}

void CoreHUD::OnUpdate() {
    // The bar follows what is left of the freeze: 3 of 10 seconds give 0.3.
    if (_freeze) {
        _freezeProgressBar->UpdateValue(Clamp01(_level->TimerFreeze() / _level->MaxTimerFreeze()));
    }
    const RawInput& input = RawInput::Current();
    if (Constants::Admin() && (input.WasPressed(Key::F12) || input.TouchCount() == 3)) {
        _debugText->Owner().SetActive(!_debugText->Owner().IsActiveSelf());
    }
}

void CoreHUD::SetUpProgress() {
    _progressBarThresholdText->SetText(std::to_string(_gameplay->Spend()));
    const Rect bar = _progressBar->Owner().GetRect().LocalRect();
    // The full bar stands for the final reward, which is a multiple of the price. With a
    // multiplier of 2 and a bar 400 wide, the mark stands 200 from the left edge. OnProgress uses
    // the same fraction, so the sound and the mark agree.
    const float x = bar.x + bar.width / _config->FinalRewardSpendMultiplier();
    _progressBarThreshold->SetAnchoredPosition({x, _progressBarThreshold->AnchoredPosition().y});
    _progressBar->UpdateValue(0);
    // Allows the profit sound to play again for the level being set up.
    _inProfit = false;
}

void CoreHUD::OnProgress() {
    const float progress = _level->CalculateProgress().Value;
    const float profit = 1 / _config->FinalRewardSpendMultiplier();
    // The flag makes the sound play once, on the first update that reaches the threshold. With a
    // multiplier of 2 that is a progress of 0.5.
    if (!_inProfit && progress >= profit) {
        _inProfit = true;
        _audioManager->PlaySound(_profitSfx);
    }
    // Updates also arrive when the progress has not moved; without this check they would trigger
    // the fill animation for nothing.
    if (!Approximately(progress, _progressBar->Value())) {
        _progressAnimator->SetTrigger("fill");
        _progressBar->UpdateValue(progress, false).Forget();
    }
}

void CoreHUD::SetUpLayers() {
    const std::size_t count = _level->Layers().size();
    _layersContainer->SetActive(count > 1);
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        // A single layer needs no markers, so they are all hidden. With 3 layers and 5 markers,
        // the first 3 are shown. Layers beyond the number of markers have none.
        _layers[index]->Owner().SetActive(count > 1 && index < count);
    }
    ShowLayersCleared(0);
}

// The first markers, as many as the count, become active and the rest inactive, so a repeated call
// with the same count does no harm.
void CoreHUD::ShowLayersCleared(int count) {
    for (int index = 0; index < std::ssize(_layers); ++index) {
        _layers[index]->SetState(index < count ? "Active" : "Inactive");
    }
}

void CoreHUD::OnLayer() {
    _audioManager->PlaySound(_layerSfx);
    _timerAnimator->SetTrigger("wait");
    // The index of the current layer equals the number of layers before it, which are the cleared
    // ones.
    ShowLayersCleared(_level->LayerIndex());
}

void CoreHUD::OnLevelComplete() {
    // Passes the full number of layers, because the index of the last layer would leave its marker
    // inactive.
    ShowLayersCleared(int(_level->Layers().size()));
}

void CoreHUD::SetUpDebugLine() {
    _debugText->Owner().SetActive(Constants::Admin());
    if (Constants::Admin()) {
        const GameParams params = _context->GetGameParams();
        // Levels are counted from zero and shown from one. Group 3, level 4 and global level 23
        // read as 3:5(24).
        _debugText->SetText(fmt::format("Level: {}:{}({}) | Commit: {}", params.GroupID, params.Level + 1,
                                        _progression->GlobalLevelID() + 1, BuildConstants::Current().Commit));
    }
}

// Drops the fraction, so 10.9 seconds count as 10 and anything below one second counts as 0. The
// clock, the ticking and the alarm all use this value and so change together.
std::int64_t CoreHUD::SecondsLeft() const {
    return Truncate<std::int64_t>(_level->Time());
}

void CoreHUD::StartCountdown() {
    const auto format = [](std::int64_t seconds) { return TimeText::Format(seconds, TimeFormat::timer_mm_ss, ":"); };
    // The timer is given a function instead of a number, so it follows the level's own time
    // through pauses and freezes. The weak callback does not reach a HUD that is gone.
    _timer->Countdown([hud = Ref(this)] { return hud->SecondsLeft(); }, format)
        .OnChange(Weakly(this, &CoreHUD::OnTimerUpdate));
}

void CoreHUD::ShowTimerState() {
    // The comparison is strict: with a limit of 30, a time of 30.5 counts as 30 and still looks
    // common, while 29.9 counts as 29 and looks alarmed.
    _timerState->SetState(SecondsLeft() < _timerEndTime ? "end" : "common");
}

void CoreHUD::OnTimerUpdate() {
    _timerEffect->SetText(_timerText->Text());
    // Silent until the level's timer has started, even if the level begins with very little time.
    // With a limit of 10, the values 10 to 1 tick and 0 plays the final sound.
    if (const std::int64_t left = SecondsLeft(); _gameplay->TimerStarted() && left <= _tickTime) {
        _audioManager->PlaySound(left > 0 ? _tickSfx : _timeUpSfx);
    }
    // The flag lets the alarm start once, instead of setting the state again on every later
    // second.
    if (!_endTimer && SecondsLeft() < _timerEndTime) {
        _timerState->SetState("end");
        _timerAnimator->SetBool("end", true);
        _endTimer = true;
    }
}

void CoreHUD::OnTimerEvent(const Event& event) {
    // OnFreeze has already put the clock into waiting, and a resume during the freeze must not set
    // it moving again.
    if (!_freeze) {
        const std::string_view type = event.Type();
        _timerAnimator->SetTrigger(type == UpdateEvent::TIMER_START    ? "start"
                                   : type == UpdateEvent::TIMER_RESUME ? "resume"
                                                                       : "wait");
    }
}

void CoreHUD::OnFreeze() {
    _timerState->SetState("freeze");
    _timerAnimator->SetTrigger("wait");
    // Set before the frost is shown, since OnUpdate and a frost still fading out both read it.
    _freeze = true;
    _freezeProgressBar->UpdateValue(1);
    _freezeAnimator->Owner().SetActive(true);
    _freezeAnimator->Restart();
}

void CoreHUD::OnUnfreeze() {
    // Works out the look anew from the seconds left, because the freeze has replaced the one
    // before it.
    ShowTimerState();
    _timerAnimator->SetTrigger("resume");
    // Cleared before the frost ends, or EndFreezeEffect would leave it on the screen.
    _freeze = false;
    EndFreezeEffect().Forget();
}

Task<> CoreHUD::EndFreezeEffect() {
    _freezeAnimator->SetTrigger("end");
    // Leaves the end clip time to play. The token stops the wait when the HUD is destroyed, so the
    // animator is not touched afterwards.
    co_await Delay(FreezeEndSeconds, DestroyToken());
    // Reads the flag after the wait, not before. If a new freeze began within that third of a
    // second, the frost stays on; otherwise it is switched off.
    _freezeAnimator->Owner().SetActive(_freeze);
}

void CoreHUD::ShowBank(const Items::ItemReference& item) {
    // While the tutorial locker's check holds, the request is dropped, not postponed.
    if (!_tutorialLocker->Check() && _bank) {
        _bank->Show("widget", Bank::BankReason::User, Bank::BankOption::ShowClose, item);
    }
}

void CoreHUD::HideBank() {
    if (_bank) {
        _bank->Hide();
    }
}

} // namespace Game
