#include "board/Game.CoreKernel.Tintrove/Windows/ResultWindow.h"

#include "engine/platform/RawInput.h"
#include "foundation/Core.Common/Extensions/TextExtensions.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"

namespace Game::CoreKernel::TintroveCore {

void ResultWindow::Describe(Fields& field) {
    field("_widgetSettings", _widgetSettings).Polymorphic();
    field("_animator", _animator);
    field("_cost", _cost);
    field("_reward", _reward);
    field("_bonusEarned", _bonusEarned);
    field("_rareStateViewContainer", _rareStateViewContainer);
    field("_starsStateViewContainer", _starsStateViewContainer);
    field("_delayBeforeRewardBurst", _delayBeforeRewardBurst);
    field("_rewardUpdateSfx", _rewardUpdateSfx);
    field("_tutorialPanel", _tutorialPanel);
    field("_tutorialText", _tutorialText);
    field("_tutorialState", _tutorialState);
    field("_appriserState", _appriserState);
    Super::Describe(field);
}

void ResultWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_widgetManager);
    in.Optional(_tutorialTracker);
    in.Optional(_guidance);
}

Task<> ResultWindow::HideInitiation(CancellationToken token) {
    _hand.reset();
    _widgetManager->Unregister(*this);
    return Super::HideInitiation(token);
}

void ResultWindow::OnReleased() {
    _hand.reset();
    Super::OnReleased();
}

void ResultWindow::ShowBill(const Bill& bill) {
    HideTutorial();
    _cost->SetText(Core::ToNumberGroups(bill.Spend));
    _reward->SetText(Core::ToNumberGroups(bill.Reward));
    _bonusEarned->SetText("+" + Core::ToNumberGroups(bill.Bonus));
    _starsStateViewContainer->SetState(bill.Stars > 0 ? "Green" : "Red");
    _rareStateViewContainer->SetState(bill.Rare ? "Rare" : "None");
}

Task<> ResultWindow::CountUp(Ref<Label> label, int from, int to, float delay, float duration, CancellationToken token) {
    const Ref<UI::BurstAnimator> counter = label->Owner().GetComponent<UI::BurstAnimator>();
    counter->SetCurrent(from);
    co_await Delay(delay, token);
    counter->Animate(to, duration);
}

Task<> ResultWindow::CountReward(int from, int bonus, CancellationToken token) {
    return CountUp(_reward, from, WrappingAdd(from, bonus), _delayBeforeRewardBurst, CountDuration, token);
}

Task<> ResultWindow::PlayRewardSounds(CancellationToken token) {
    for (const float pause : {0.3f, 0.7f}) {
        co_await Delay(pause, token);
        PlaySound(_rewardUpdateSfx, token);
    }
}

void ResultWindow::Reveal(Animator& button) {
    button.Owner().SetActive(true);
    button.Restart();
}

void ResultWindow::ShowTutorial(std::string_view step, const std::string& key, Tutorial::AppriserState mood,
                                bool asksForTap) {
    if (_tutorialTracker && !step.empty()) {
        _tutorialTracker->Track(step);
    }
    _tutorialPanel->SetActive(true);
    _tutorialText->UpdateKey(key);
    _appriserState->SetState(mood);
    _tutorialState->SetState(asksForTap ? "Active" : "Inactive");
}

Task<> ResultWindow::WaitForTap(CancellationToken token) {
    co_await Delay(0.3f, token);
    co_await Until(WasTapped, token);
}

bool ResultWindow::WasTapped() {
    return RawInput::Current().WasReleased(Key::PointerPrimary);
}

void ResultWindow::PointAt(Entity& target, UI::UILayer layer) {
    if (_guidance) {
        _hand = _guidance->ShowTapHand(target, layer);
    }
}

} // namespace Game::CoreKernel::TintroveCore
