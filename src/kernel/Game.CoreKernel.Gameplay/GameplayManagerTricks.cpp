/*
 * Carries a booster from the request to its effect. TryApplyItem finds the booster for an item,
 * and ActivateTrick shows its confirmation and waits. The answer travels through the window's
 * Result, which ProcessTrickInput or CancelTrickActivation sets before hiding the window, and
 * hiding it wakes ActivateTrick. The item is spent only after a Success, just before the rules
 * act. A request made while another booster is in progress returns None.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/TrickConfirmWindow.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Processors/FeatureProcessor.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::CoreKernel::TintroveCore {

using Consumes::ResultType;

int GameplayManager::TrickTimerTime() const {
    // Relies on the clock's booster being the first entry of TrickInfos; reordering that list
    // would read another booster's parameters.
    return TimerTrickParams::Of(At(_gameplayConfig->TrickInfos(), 0)).Duration();
}

Task<Consumes::ItemConsumeResult> GameplayManager::TryApplyItem(Items::ItemReference itemReference) {
    const auto& infos = _gameplayConfig->TrickInfos();
    const auto info = std::ranges::find(infos, itemReference, &Tricks::TrickInfo::TrickItem);
    const auto model = info == infos.end() ? nullptr : BaseTrickObjectModel::Create(*info);
    if (_state == GameplayState::Trick || !model) {
        co_return {ResultType::None};
    }
    co_return {co_await ActivateTrick(model)};
}

Task<ResultType> GameplayManager::ActivateTrick(std::shared_ptr<BaseTrickObjectModel> model) {
    if (!_featureProcessor) {
        co_return ResultType::Failure;
    }
    // Created ahead of the wait, though shown after it, so that CancelTrickActivation has a window
    // on which to leave its Cancel in the meantime.
    const auto confirmation = std::make_shared<TrickConfirmWindowModel>(model->ConfirmWindowReference().Guid(),
                                                                        model->Info().TrickParams->SwitchMode());
    _state = GameplayState::Trick;
    _trickModel = model;
    _confirmWindowModel = confirmation;
    _trickActive = false;

    co_await WaitForAnimations();
    // The layer or the level may have ended during that wait.
    if (_windowManager->IsAnyOpened() || confirmation->Result == ResultType::Cancel) {
        // Reset by hand, because ObserveWindow, which does this otherwise, has not been started
        // yet.
        _state = GameplayState::Ordinary;
        co_return ResultType::Cancel;
    }
    _windowManager->Show(confirmation);
    // Opening the confirmation counts as a start of play: the clock runs while the player aims.
    StartTimer();
    // Runs beside this method, which returns when hiding begins. The state stays Trick until
    // hiding has completed, so no second booster can start in between.
    ObserveWindow(confirmation).Forget();

    co_await confirmation->ShowCompletion();
    _trickActive = true;
    co_await confirmation->HideInitiation();
    _trickActive = false;

    if (confirmation->Result == ResultType::Success) {
        // Cleared before the rules act, so a CancelTrickActivation that follows from their effect
        // finds no window to cancel.
        _confirmWindowModel.reset();
        co_return UseTrick(*model);
    }
    co_return confirmation->Result == ResultType::Failure ? ResultType::Failure : ResultType::Cancel;
}

Task<> GameplayManager::ObserveWindow(std::shared_ptr<TrickConfirmWindowModel> confirmation) {
    // Resets the state however the coroutine ends, also when the wait throws.
    const Finally reset([this] { _state = GameplayState::Ordinary; });
    co_await confirmation->HideCompletion();
}

ResultType GameplayManager::UseTrick(BaseTrickObjectModel& model) {
    // Payment comes first: if the transaction is refused, the rules are not asked and the board
    // stays as it is.
    if (!TrySpend(model.Reference())) {
        return ResultType::Failure;
    }
    if (_featureProcessor->Process(model)) {
        FinishProcess(model);
    }
    return ResultType::Success;
}

void GameplayManager::ProcessTrickInput(const std::shared_ptr<BlockModel>& block) {
    // Presses pass through veils, but for a booster that takes no target a tap on the veil means no.
    if (!_trickActive || !_trickModel->Info().TrickParams->SwitchMode()) {
        return;
    }
    _confirmWindowModel->Result = CanAimAt(*block) ? ResultType::Success : ResultType::Cancel;
    _trickModel->SetTarget(block);
    // Hidden last, since this lets ActivateTrick go on, and it needs both the Result and the
    // target. A tap on a block that cannot be aimed at closes the window as a Cancel.
    _windowManager->Hide(_confirmWindowModel);
}

bool GameplayManager::CanAimAt(const BlockModel& block) const {
    // The clock runs while the player aims, so a bomb may have taken the block between press and release.
    return _levelModel->Layer().TryGetBlock(block.ID()).get() == &block && _trickModel->CanTake(block);
}

bool GameplayManager::TrySpend(const Items::ItemReference& item) {
    Items::Transaction transaction(Items::Consumable(item, -1), "level");
    transaction.AddAnalyticsParameter("param_str_a", "tricks");
    if (const auto config = _tricksConfig->Get(item)) {
        transaction.AddAnalyticsParameter("param_str_b", config->AnalyticsName);
    }
    return _itemManager->Apply(transaction);
}

void GameplayManager::CancelTrickActivation() {
    if (_confirmWindowModel) {
        _confirmWindowModel->Result = ResultType::Cancel;
        _windowManager->Hide(_confirmWindowModel);
    }
}

} // namespace Game::CoreKernel::TintroveCore
