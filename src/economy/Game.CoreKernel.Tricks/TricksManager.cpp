/*
 * Carries out the use, purchase and unlocking of boosters by passing the work on: uses go to the
 * registered consumers, payments and rewards to the item manager as transactions, unlocks to the
 * feature unlock manager. An item reference is first resolved to its catalogue entry, which
 * supplies the prices, rewards and message keys for the later steps. TrickEvents announce the
 * outcome to listeners. A use can succeed only after a consumer has been registered.
 */
#include "economy/Game.CoreKernel.Tricks/TricksManager.h"

#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Items/PackExtensions.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"
#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindowModels.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Notices/TextNotice.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tricks {

using Consumes::ResultType;
using Items::Transaction;
using Items::TransactionSource;

void TricksManager::Inject(Injector& in) {
    in(_windowManager);
    in(_dispatcher);
    in(_itemManager);
    // May stay null; BuyHelper then refuses an unaffordable purchase without opening a shop.
    in.Optional(_bankManager);
    in(_config);
    in(_statistics);
    in(_noticeController);
    in(_featureUnlockManager);
    in.Optional(_itemConsumer);
}

void TricksManager::OnInjected() {
    for (const TrickConfigPtr& trick : _config->Tricks) {
        if (_featureUnlockManager->ShouldBeUnlocked(trick->Item.Guid())) {
            // No UNLOCK event goes out here, unlike after the unlock window or the cheat.
            _featureUnlockManager->Unlock(trick->Item.Guid());
        }
    }
}

// False for a null config, so the result of Get can be passed in unchecked.
bool TricksManager::IsHelperUnlocked(const TrickConfigPtr& config) const {
    return config && _featureUnlockManager->IsUnlocked(config->Item.Guid());
}

std::optional<int> TricksManager::TryGetHelperUnlockLevel(const TrickConfig& config) const {
    return _featureUnlockManager->TryGetUnlockLevel(config.Item.Guid());
}

// Asks the consumers in order of registration and reports the first answer other than None. An
// item that is no booster fails before APPLY is dispatched. The reference is taken by value
// because the coroutine may outlive the caller's copy.
Task<bool> TricksManager::TryApplyTrick(Items::ItemReference reference) {
    const TrickConfigPtr config = Booster(reference);
    _dispatcher->Dispatch(TrickEvent(TrickEvent::APPLY, config));

    Consumes::ItemConsumeResult answer;
    // Iterates over a copy, since a consumer registered during the co_await could reallocate the
    // member vector. With the answers None, Failure, the second one decides and a third consumer
    // is not asked.
    for (const Ref<Consumes::IItemConsumer>& consumer : std::vector(_consumers)) {
        if (consumer && answer.Result == ResultType::None) {
            answer = co_await consumer->TryApplyItem(reference);
        }
    }

    // If the answer is still None, no branch runs: nothing is counted or shown, and the caller
    // gets false.
    if (answer.Result == ResultType::Success) {
        _statistics->TrackTrickUsage(*config);
        _dispatcher->Dispatch(TrickEvent(TrickEvent::POST_APPLY, config));
    } else if (answer.Result == ResultType::Failure) {
        // The consumer's own message key takes precedence over the booster's general one.
        ShowNotice(answer.Value.empty() ? config->CannotApplyMessageKey : answer.Value);
    } else if (answer.Result == ResultType::Cancel) {
        _noticeController->Hide(_lastNoticeModel);
    }
    co_return answer.Result == ResultType::Success;
}

// A fast purchase is finished before this returns, so its result is wrapped in a completed task;
// the window's task completes after the window has been hidden.
Task<bool> TricksManager::BuyHelperProcess(const Items::ItemReference& reference) {
    return _config->FastBuyBooster ? Task<bool>::FromResult(BuyHelper(reference)) : ShowBuyWindow(reference);
}

Task<bool> TricksManager::ShowBuyWindow(Items::ItemReference reference) {
    const TrickConfigPtr config = Get(reference);
    if (!config) {
        Log::Error("[HelpersManager] Cannot find helper config for {0}", reference.Guid());
        co_return false;
    }
    const auto model = _windowManager->Show<BuyTrickWindowModel>(config);
    // The model is held here beyond the window's life, so the result can still be read. Closing
    // the window without buying leaves it at Nope.
    co_await model->HideCompletion();
    co_return model->Result == BuyTrickResult::Bought;
}

// Pays first and grants afterwards, in two transactions, so a refused payment leaves the player
// with neither a loss nor a reward. A price of 100 is applied as a pack of -100.
bool TricksManager::BuyHelper(const Items::ItemReference& reference) {
    const TrickConfigPtr config = Booster(reference);
    if (!_itemManager->Apply(Transaction(Items::Negate(config->Price), config->AnalyticsName))) {
        if (_bankManager) {
            _bankManager->Show("buy_trick_" + reference.AssetName(), Bank::BankReason::User,
                               Bank::BankOption::ShowClose, config->Price->Reference());
        }
        return false;
    }
    // The payment is booked under the booster's analytics name, the reward under "level" with that
    // name as a parameter.
    _itemManager->Apply(
        Transaction(config->RewardForCoins, "level").AddAnalyticsParameter("param_str_b", config->AnalyticsName));
    _dispatcher->Dispatch(TrickEvent(TrickEvent::BOUGHT_FOR_COINS, config));
    return true;
}

void TricksManager::BuyHelperForAds(const Items::ItemReference& reference, std::string source) {
    const TrickConfigPtr config = Booster(reference);
    _itemManager->Apply(Transaction(config->RewardForAds, std::move(source)));
    _dispatcher->Dispatch(TrickEvent(TrickEvent::BOUGHT_FOR_ADS, config));
}

// Hands over the gift without marking the booster as unlocked; UnlockTrickQueueAction does that
// separately.
void TricksManager::UnlockHelper(const Items::ItemReference& reference, std::string source) {
    const Items::Packs gift{Booster(reference)->UnlockReward};
    // The context lists the gift's packs; UnlockTrickWindow keeps an anchor for the item
    // registered until this call has returned.
    const auto context = std::make_shared<Items::AnchorContext>();
    context->AddPacks(gift);
    _itemManager->Apply(Transaction(gift, std::move(source), context));
}

// The throwing counterpart of Get, for callers that cannot go on without a catalogue entry.
TrickConfigPtr TricksManager::Booster(const Items::ItemReference& reference) const {
    if (TrickConfigPtr config = Get(reference)) {
        return config;
    }
    throw ArgumentError("The item {} is no booster", reference.Guid());
}

// Hides the previous notice before showing the next, so this manager's notices do not pile up. The
// model is kept because a cancelled use hides it too.
void TricksManager::ShowNotice(const std::string& key) {
    _noticeController->Hide(_lastNoticeModel);
    _lastNoticeModel = _noticeController->Show<UI::TextNoticeModel>(key);
}

std::vector<CheatList> TricksManager::Cheats() {
    return {{"Helpers", BoosterCheats()}, {"UI", WindowCheats()}};
}

CheatItems TricksManager::BoosterCheats() {
    CheatItems cheats{Cheats::Make<Cheats::Button>("Clear ALL Unlocks", [this] {
        ClearUnlocks();
        return CheatAction::Hide;
    })};
    for (const TrickConfigPtr& trick : _config->Tricks) {
        // Captures the config pointer by value, as the button's callback runs long after the loop
        // variable is gone.
        cheats.push_back(Cheats::Make<Cheats::Button>("Unlock: " + trick->AnalyticsName, [this, trick] {
            _featureUnlockManager->Unlock(trick->Item.Guid());
            _dispatcher->Dispatch(TrickEvent(TrickEvent::UNLOCK, trick));
        }));
        cheats.push_back(Cheats::Make<Cheats::Button>("Apply: " + trick->AnalyticsName,
                                                      [this, trick] { ApplyForFree(trick->Item).Forget(); }));
    }
    return cheats;
}

CheatItems TricksManager::WindowCheats() {
    CheatItems cheats;
    for (const TrickConfigPtr& trick : _config->Tricks) {
        cheats.push_back(Cheats::Make<Cheats::Button>("Buy " + trick->AnalyticsName + " Window", [this, trick] {
            _windowManager->Show<BuyTrickWindowModel>(trick);
            return CheatAction::Hide;
        }));
        // Closing this window grants the gift, but the booster stays locked, because the unlock
        // itself belongs to the queue action.
        cheats.push_back(Cheats::Make<Cheats::Button>("Unlock " + trick->AnalyticsName + " Window", [this, trick] {
            _windowManager->Show<UnlockTrickWindowModel>(trick);
            return CheatAction::Hide;
        }));
    }
    return cheats;
}

// Also empties the stock, so that a booster unlocked again starts from nothing: a player who holds
// 5 gets a transaction of -5.
void TricksManager::ClearUnlocks() {
    _featureUnlockManager->Clear();
    for (const TrickConfigPtr& trick : _config->Tricks) {
        _itemManager->Apply(Transaction(Items::Negate(_itemManager->Get<Items::ConsumablePack>(trick->Item)),
                                        TransactionSource::ADMIN));
    }
}

// Lends one item so that the use works even with an empty stock, and takes it back unless the
// consumer reports success. This bypasses TryApplyTrick, so it sends no events and counts no use.
Task<> TricksManager::ApplyForFree(Items::ItemReference item) {
    Consumes::IItemConsumer& consumer = *_itemConsumer;
    _itemManager->Apply(Transaction(Items::Consumable(item, 1), TransactionSource::ADMIN));
    if ((co_await consumer.TryApplyItem(item)).Result != ResultType::Success) {
        _itemManager->Apply(Transaction(Items::Consumable(item, -1), TransactionSource::ADMIN));
    }
}

} // namespace Game::Tricks
