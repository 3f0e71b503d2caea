/*
 * Ends a run and settles what it pays. Win, Lose, Exit and a spent clock meet in LevelEnd, which
 * waits for the board and then queues LoseFlow for a loss or EndFlow for the rest. EndFlow grants
 * the reward first and shows its window after. LoseFlow has progression keep the result, then lets
 * the player choose between a revive, a retry and leaving. That kept result is dropped on a revive
 * or retry and applied on leaving; a preview keeps none and uses the reward at hand.
 */
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "board/Game.CoreKernel.Tintrove/Windows/GameplayActionRequestEvent.h"
#include "board/Game.CoreKernel.Tintrove/Windows/LoseWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/RetryWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"
#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Rewards/RewardModel.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Progression/ProgressionEvents.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayTracker.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreProfile.h"
#include "kernel/Game.CoreKernel.Processors/FeatureProcessor.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "meta/Game.Auction/AuctionItemProvider.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::CoreKernel::TintroveCore {

using Progression::LevelStatus;

namespace {

/// Seconds between the board's last animation and the result.
constexpr float ResultDelay = 0.5f;
/// What a revive is counted as among the boosters of a run.
constexpr const char* ReviveName = "mb_1";
constexpr const char* Source = "level";

} // namespace

Task<> GameplayManager::Win(std::string) {
    _levelModel->SetCompleted(true);
    return LevelEnd(LevelStatus::Win);
}

Task<> GameplayManager::Lose(std::string) {
    CancelTrickActivation();
    return LevelEnd(LevelStatus::Lose);
}

Task<> GameplayManager::Exit(std::string) {
    // Before loading has finished there is no run to settle, so the player goes straight back
    // without a result window.
    if (!_initialized) {
        GoMeta();
        return {};
    }
    _levelModel->SetCompleted(true);
    return LevelEnd(LevelStatus::Exit);
}

// Leaves without passing through LevelEnd: no result is calculated, no reward granted and no
// window shown.
void GameplayManager::OnExit() {
    _progressionManager->LevelLose();
    GoMeta();
}

Task<> GameplayManager::LevelEnd(LevelStatus status) {
    _dispatcher->Dispatch(UpdateEvent(UpdateEvent::TIMER_PAUSE));
    if (status == LevelStatus::Win) {
        // Handed to the rules before the wait below, so that animations they start for the
        // completed level can still play out before the result.
        LevelCompleteModel complete;
        Require(_featureProcessor).Process(complete);
        _dispatcher->Dispatch(UpdateEvent(UpdateEvent::LEVEL_COMPLETE));
    }
    {
        // The braces end the blocker's life once both waits are over, since the windows that
        // follow need input.
        const InputBlocker blocker("LevelEnd");
        co_await WaitForAnimations();
        co_await Delay(ResultDelay, GetCancellationToken());
    }
    // The queue runs this later, when the manager may be gone, hence the weak wrapper around the
    // raw `this`. The flows are forgotten because the queue takes a plain function and cannot
    // await them.
    const std::function<void()> end =
        Weakly(this, [this, status] { (status == LevelStatus::Lose ? LoseFlow() : EndFlow(status)).Forget(); });
    _viewManager->Animations().Build([&](GraphAnimationBuilder& builder) {
        builder.AddBarrier();
        builder.AddQueue("LevelCompleteQueue")->EnqueueAction("LevelWin", end);
    });
}

// An exit is settled like a win: the reward is granted with isWin set, so outside a preview
// LevelWin is called for it too. Only the tracking differs.
Task<> GameplayManager::EndFlow(LevelStatus status) {
    const LevelResult result = LevelResult::Calculate(*_levelModel, Spend());
    const int soft = WrappingAdd(result.MainReward, result.FullBonus);
    // The empty reference makes MakeReward leave out the rare pack.
    const Items::ItemReference rare = result.GotRare ? _auctionItemProvider->GetRandomItem() : Items::ItemReference();
    // Comes before TrackWin, which reads the level index after LevelWin has been called, and
    // before the window, so the reward does not depend on the player closing it.
    ApplyReward(MakeReward(soft, result.Star, rare), true);

    const auto storage = _profileManager->Get<StorageProfile>();
    storage->Set(NotWinKey, false);
    storage->Set(LoseKey, false);
    if (status == LevelStatus::Win) {
        _gameplayTracker->TrackWin(_levelModel->GetLevelData().Time, Truncate<std::int64_t>(_levelModel->Time()), soft);
    } else {
        _gameplayTracker->TrackLose(_levelModel->LayerIndex(), result.Total(), "exit");
    }

    // A test run from the editor teaches nothing: its level is not the first, whatever its index says.
    const bool isTutorial =
        !_gameParams.RunFromEditor && (_levelID == 0 || (result.GotRare && !GetProfile().RareTutorial()));
    const auto window = _windowManager->Show<WinWindowModel>(Spend(), result.MainReward, result.FullBonus,
                                                             result.FailBonus, result.Star, rare, isTutorial);
    co_await window->HideCompletion();
    // Marked only after the window has hidden, and never taken back: once true, the flag stays
    // true whatever later runs bring.
    GetProfile().SetRareTutorial(GetProfile().RareTutorial() || result.GotRare);
}

Task<> GameplayManager::LoseFlow() {
    // After a revive the clock therefore stands still until StartTimer is called again, for
    // instance by the next move.
    _timerStarted = false;
    const LevelResult result = LevelResult::Calculate(*_levelModel, Spend());
    const auto reward = MakeReward(result.Total(), result.Star);
    const int layer = _levelModel->LayerIndex();
    if (!IsPreview()) {
        // Kept as a win: a player who leaves now, or closes the game, moves on to the next level.
        _progressionManager->PersistResult(reward, true,
                                           _gameplayTracker->GetTrackLoseParams(layer, result.Total(), "time"));
    }

    // Read before it is set, so only the first loss offers the free revive. Setting it ahead of
    // the window uses up the offer even if the player does not take it.
    const bool freeRevive = !GetProfile().LoseFreeRevived();
    GetProfile().SetLoseFreeRevived(true);
    const auto storage = _profileManager->Get<StorageProfile>();
    storage->Set(NotWinKey, true);
    // Compares the main reward alone, without bonuses: after paying 100, a main reward of 80 sets
    // the flag and 100 does not.
    storage->Set(LoseKey, result.MainReward < Spend());

    const auto window = _windowManager->Show<LoseWindowModel>(Spend(), result.MainReward, result.FailBonus, result.Star,
                                                              _gameplayConfig->ExtraTimeCost(),
                                                              _gameplayConfig->ExtraTime(), result.WasRare, freeRevive);
    // Goes on as soon as the window begins to hide, so Result has to be set before that. Any
    // Result but Exit counts as a revive.
    co_await window->HideInitiation();
    if (window->Result == LoseWindowResult::Exit) {
        _gameplayTracker->TrackLose(layer, result.Total(), "time");
        co_await RetryFlow(reward);
    } else {
        OnRevive();
    }
}

Task<> GameplayManager::RetryFlow(std::shared_ptr<Rewards::Reward> reward) {
    // The argument is read before the next line sets the flag, so only the first visit gets true.
    const auto window = _windowManager->Show<RetryWindowModel>(!GetProfile().FreeRestartTutorial(), Spend());
    GetProfile().SetFreeRestartTutorial(true);
    if (co_await window->Action() == RetryWindowResult::Retry) {
        Retry();
        co_return;
    }
    // The kept result was stored as a win already, so isWin is false here to keep LevelWin from
    // being called on top of it.
    ApplyReward(IsPreview() ? reward : _progressionManager->ApplyResult().Reward, false);
    GoMeta();
}

std::shared_ptr<Rewards::Reward> GameplayManager::MakeReward(int soft, int stars,
                                                             const Items::ItemReference& rare) const {
    // The soft pack is there even for an amount of 0, while stars and the rare item are added only
    // when present: 150 soft, 2 stars and no rare item give two packs.
    Items::Packs packs{Items::Consumable(_itemConfig->Soft, soft)};
    if (stars > 0) {
        packs.push_back(Items::Consumable(_itemConfig->Meta, stars));
    }
    if (rare) {
        packs.push_back(Items::Consumable(rare, 1));
    }
    return std::make_shared<Rewards::Reward>(packs);
}

void GameplayManager::ApplyReward(const std::shared_ptr<Rewards::Reward>& reward, bool isWin) {
    // Tracked before the grant, because TrackItemGot adds the pack to the amount held: with 100 in
    // hand and 50 won it reports 150, but after the grant it would count the 50 twice. It also
    // requires each pack to be a consumable one, as MakeReward builds them.
    for (const Items::PackPtr& pack : Require(reward).Packs()) {
        _gameplayTracker->TrackItemGot(Require(pack->As<Items::ConsumablePack>()));
    }
    _progressionManager->PersistReward({PayloadGenerator::Generate(), reward, Items::TransactionSource::LEVEL_WIN});
    if (isWin && !IsPreview()) {
        _progressionManager->LevelWin();
    }
    _dispatcher->Dispatch(Progression::LevelResultEvent(Progression::LevelResultEvent::WIN));
}

void GameplayManager::DropKeptResult() {
    if (!IsPreview()) {
        _progressionManager->RemoveResult();
    }
}

// Continues the same run. ExtraTime replaces the clock's time and is not added to it, and the
// level is reopened last, when the new time is in place.
void GameplayManager::OnRevive() {
    DropKeptResult();
    _levelModel->SetTime(float(_gameplayConfig->ExtraTime()));
    _gameplayTracker->TrackPseudoTrickUsage(ReviveName, 1);
    _levelModel->SetCompleted(false);
}

// Enters a level anew instead of resetting this one. A preview passes its own content again, while
// a normal run asks progression for the level and hands on the price paid.
void GameplayManager::Retry() {
    const auto storage = _profileManager->Get<StorageProfile>();
    storage->DeleteKey(NotWinKey);
    storage->DeleteKey(LoseKey);
    DropKeptResult();
    if (IsPreview()) {
        _gateway->EnterCore(_gameParams.LevelID, GroupID(), _gameParams.LevelContent, _gameParams.Source).Forget();
    } else {
        _gateway->EnterCore(_progressionManager->GroupLevelID(), _progressionManager->ActiveGroupID(), Spend(), Source)
            .Forget();
    }
}

void GameplayManager::GoMeta() {
    _dispatcher->Dispatch(GameplayActionRequestEvent(GameplayActionRequestEvent::GO_META, Source));
}

TintroveCoreProfile& GameplayManager::GetProfile() const {
    return *_profileManager->Get<TintroveCoreProfile>();
}

} // namespace Game::CoreKernel::TintroveCore
