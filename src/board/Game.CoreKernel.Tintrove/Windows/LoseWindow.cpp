/*
 * Runs the offer to go on after a loss, from the bill to the player's choice. OnInitialize fills
 * in the texts and hides the controls, and ShowCompletion counts the reward up before it reveals
 * them. Reviving, closing and going back all end in Choose, which stores the result in the model
 * and hides the window.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/LoseWindow.h"

#include "engine/tween/EntityTweens.h"
#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr std::string_view SHOW_ITEM = "Show_Item";
constexpr float PopDuration = 0.333f;

} // namespace

void LoseWindow::Describe(Fields& field) {
    field("_soft", _soft);
    field("_reviveCost", _reviveCost);
    field("_reviveBonus", _reviveBonus);
    field("_freeReviveStateViewContainer", _freeReviveStateViewContainer);
    field("_reviveText", _reviveText);
    field("_reviveButton", _reviveButton);
    field("_closeButton", _closeButton);
    field("_reviveButtonCenter", _reviveButtonCenter);
    field("_tutorialLose01", _tutorialLose01);
    field("_tutorialLose02", _tutorialLose02);
    Super::Describe(field);
}

void LoseWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_gameplayConfig);
    _checkout.Inject(in);
}

void LoseWindow::Expose(Actions& action) {
    action("OnReviveClick", &LoseWindow::OnReviveClick);
    Super::Expose(action);
}

Task<> LoseWindow::OnInitialize() {
    const LoseWindowModel& model = Model();
    _freeReviveStateViewContainer->SetState(model.FreeRevive ? "Free" : "Positive");
    _reviveText->SetActive(false);
    _reviveButton->Owner().SetActive(false);
    _closeButton->Owner().SetActive(false);
    ShowBill({model.Spend, model.MainReward, model.FailReward, model.Stars, model.HasRare});
    _soft->SetText(std::to_string(model.Stars));
    _reviveCost->SetText(std::to_string(model.ReviveCost));
    _reviveBonus->UpdateParameters({model.ReviveBonus});
    return {};
}

Task<> LoseWindow::ShowCompletion(CancellationToken token) {
    _animator->SetBool(BONUS, Model().FailReward > 0);
    // Not awaited, so the sounds play alongside the opening and the count.
    PlayRewardSounds(token).Forget();
    co_await Super::ShowCompletion(token);
    token.ThrowIfCancelled();
    co_await Count(token);

    // Set to zero before it is switched on, so that the text doesn't flash at full size before it
    // pops.
    _reviveText->SetLocalScale(0);
    _reviveText->SetActive(true);
    TweenScale(*_reviveText, Vec3(1), PopDuration).SetEase(Ease::OutBack).Wait(token).Forget();
    Reveal(*_reviveButton);
    // A free revive is explained and its close button stays hidden, though the back button still
    // leaves. Otherwise the wait lets the pop finish before the showing counts as complete.
    if (Model().FreeRevive) {
        co_await ExplainRevive(token);
    } else {
        Reveal(*_closeButton);
        co_await Delay(PopDuration, token);
    }
}

void LoseWindow::OnReviveClick() {
    if (Model().FreeRevive) {
        Choose(LoseWindowResult::FreeRevive);
    } else if (_checkout.PayForRevive(_gameplayConfig->ExtraTimeCost())) {
        Choose(LoseWindowResult::Revive);
    }
}

void LoseWindow::Choose(LoseWindowResult result) {
    // A revive that is paid for must not turn into leaving while the window closes.
    if (!IsHiding()) {
        Model().Result = result;
        Hide().Forget();
    }
}

Task<> LoseWindow::Count(CancellationToken token) {
    co_await CountReward(Model().MainReward, Model().FailReward, token);
    // CountReward returns once the counter has started, not when it is done, so its running time
    // is waited out here. With a reward of 120 and a consolation of 30, the label runs from 120 to
    // 150 before the rare item is shown.
    co_await Delay(CountDuration, token);
    if (Model().HasRare) {
        _animator->SetTrigger(SHOW_ITEM);
        co_await Delay(0.6f, token);
    }
}

Task<> LoseWindow::ExplainRevive(CancellationToken token) {
    ShowTutorial("t1", _tutorialLose01, Tutorial::AppriserState::Surprise, true);
    co_await WaitForTap(token);
    // The empty step keeps this second message out of the tracker. It asks for no tap, because the
    // hand points at the button to press.
    ShowTutorial({}, _tutorialLose02, Tutorial::AppriserState::Time, false);
    PointAt(*_reviveButtonCenter, UI::UILayer::UI);
}

} // namespace Game::CoreKernel::TintroveCore
