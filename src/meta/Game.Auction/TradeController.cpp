/*
 * Takes sale slots from vacant through running to ready, and back to vacant once claimed. The
 * slots live in the profile; changes go through its ChangeSlot and are then announced as events. A
 * polling loop, started on injection, finishes the sales whose time is up, and a paid or free
 * speed-up does so early. Callers hand in models, which are copies, so the methods use the anchor
 * index to reach the stored slot.
 */
#include "meta/Game.Auction/TradeController.h"

#include "economy/Core.Items/PackExtensions.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"

namespace Game::Auction {

namespace {

/// Seconds.
constexpr double RefreshInterval = 0.5;

} // namespace

void TradeController::Inject(Injector& in) {
    in(_profileManager);
    in(_settings);
    in(_itemManager);
    in(_rewardManager);
    in(_windowManager);
    in(_dispatcher);
}

// The loop refreshes before its first wait, so sales that ended while the game was closed need not
// wait out an interval. Dispose cancels the token given here.
void TradeController::OnInjected() {
    Observe(_cancellation.Restart()).Forget();
}

std::int64_t TradeController::ClosestClaimTime() const {
    std::optional<std::int64_t> closest;
    for (const TradeItemData& slot : Slots()) {
        if (slot.State == TradeItemState::InProcess) {
            // The first running sale is compared with itself, which seeds the minimum. Ends of 500
            // and 300 give 300; slots in other states are passed over, whatever time they still
            // carry.
            closest = std::min(slot.CompletionTime, closest.value_or(slot.CompletionTime));
        }
    }
    return closest.value_or(0);
}

Price TradeController::CalculateReward(const TradeItemModel& model) const {
    // With a coefficient of 1.5, a find worth 40 pays 60.
    const int amount = RoundToInt(_settings->FinalRewardCoefficient * static_cast<float>(model.RewardAmount));
    return std::make_shared<Items::ConsumablePack>(_settings->FinalRewardCurrency, amount);
}

// The full price is spread evenly over the sale: at 100 for 3600 seconds, 900 seconds left cost
// 25. The early return keeps a sale time of 0 from being a divisor.
int TradeController::CountSpeedupPrice(std::int64_t eta) const {
    if (_settings->TradeTime <= 0) {
        return 0;
    }
    const float perSecond =
        static_cast<float>(Require(_settings->SpeedupTradePrice).Amount()) / static_cast<float>(_settings->TradeTime);
    // A sale already past its end has a negative eta, and must not yield a negative price.
    return std::max(RoundToInt(perSecond * static_cast<float>(eta)), 0);
}

bool TradeController::TryUnlock(const TradeItemModel& model) {
    // The payment comes first, and a refused one stops the chain, so the slot stays as it was.
    return TryPay(_settings->UnlockSlotPrice, _settings->Analytics.UnlockTradeItem) &&
           TryChangeState(model.AnchorIndex, TradeItemState::Vacant);
}

bool TradeController::TryBid(const InventoryItemModel& entry, int anchorIndex) {
    const TradeItemData* slot = FindSlot(anchorIndex);
    if (!slot) {
        // Reached for -1 and for any other index that no slot has.
        const auto vacant = std::ranges::find(Slots(), TradeItemState::Vacant, &TradeItemData::State);
        if (vacant == Slots().end()) {
            Log::Error("[Auction] Weird happened - no place for {} after all", entry.ItemReference.AssetName());
            return false;
        }
        slot = &*vacant;
    }
    // An end on the clock rather than a countdown, so the sale goes on while the game is closed.
    const std::int64_t completion = TimeMachine::NowUnixSeconds() + _settings->TradeTime;
    Profile().ChangeSlot(slot->AnchorIndex, [&](TradeItemData& data) { data.InitWith(entry, completion); });
    // The pointer leads into the profile's own list, so this reads the slot as it is after the
    // change.
    Announce(slot->ToModel());
    return true;
}

// The price depends on the time left now, not on when the model was taken. The completion time
// stays in the slot, but no longer counts, since Refresh and ClosestClaimTime look only at running
// sales.
bool TradeController::TrySpeedup(const TradeItemModel& model, bool free) {
    const int amount = CountSpeedupPrice(model.CompletionTime - TimeMachine::NowUnixSeconds());
    const Items::PackPtr price = Require(_settings->SpeedupTradePrice).WithAmount(amount);
    // A free speed-up skips TryPay, so it neither charges nor opens the shop.
    return (free || TryPay(price, _settings->Analytics.SpeedupTradeItem)) &&
           TryChangeState(model.AnchorIndex, TradeItemState::ReadyToClaim);
}

// The model is taken by value because the coroutine uses it after it has been suspended, when a
// caller's reference might be gone.
Task<> TradeController::Claim(TradeItemModel model) {
    const TradeItemData* slot = FindSlot(model.AnchorIndex);
    if (!slot || slot->State != TradeItemState::ReadyToClaim) {
        co_return;
    }
    const Price pack = CalculateReward(model);
    const auto context = std::make_shared<Items::AnchorContext>();
    context->AddPacks({pack});
    const Rewards::RewardModel reward(PayloadGenerator::Generate(),
                                      std::make_shared<Rewards::Reward>(Items::Packs{pack}), _settings->Analytics.Claim,
                                      context);
    // Shown again after a quit, it keeps the heading of the screen that shows it now.
    reward.Rewards.front()->SetSetting(&Rewards::RewardSettings::Header, "auction.sold.title");
    // Stored before the slot is emptied, so that at no moment is the sale missing from both.
    _rewardManager->Store(reward);
    // Emptied before the first wait: a second claim of the same slot then fails the state check
    // above and pays nothing.
    Profile().ChangeSlot(model.AnchorIndex, &TradeItemData::Reset);

    // A screen that is called off leaves the reward stored for the next restoration, and the slot must not look sold.
    const Finally announce([this, anchorIndex = model.AnchorIndex] {
        // The slot is looked up afresh, since the profile may have been replaced while the screen
        // was up, and a pointer from before the wait could dangle.
        if (const TradeItemData* cleared = FindSlot(anchorIndex); cleared && _dispatcher) {
            Announce(cleared->ToModel());
        }
    });
    co_await _windowManager->Show<AppraiserRewardScreenModel>(model.ItemReference, pack->Amount(), pack->Reference())
        ->HideCompletion();
    // Reached only when the wait ends normally. The slot is announced after this, as the guard
    // runs on leaving the scope.
    _rewardManager->Apply(reward);
}

// Fetches the profile on each call. Don't keep the reference across a wait.
AuctionProfile& TradeController::Profile() const {
    AuctionProfile& profile = *_profileManager->Get<AuctionProfile>();
    if (!profile.IsInitialized()) {
        profile.Init(_settings->StartOpenSlots);
    }
    return profile;
}

int TradeController::Count(TradeItemState state) const {
    return static_cast<int>(std::ranges::count(Slots(), state, &TradeItemData::State));
}

const TradeItemData* TradeController::FindSlot(int anchorIndex) const {
    const auto found = std::ranges::find(Slots(), anchorIndex, &TradeItemData::AnchorIndex);
    return found == Slots().end() ? nullptr : &*found;
}

// Paying means applying the negated price. On failure the shop is asked to open for the item that
// the price is in, under the same source.
bool TradeController::TryPay(const Items::PackPtr& price, const std::string& source) {
    if (_itemManager->Apply({Items::Negate(price), source})) {
        return true;
    }
    _dispatcher->Dispatch(
        Bank::BankEvent(Bank::BankEvent::SHOW, source, Bank::BankReason::None, {}, price->Reference()));
    return false;
}

bool TradeController::TryChangeState(int anchorIndex, TradeItemState state) {
    if (!Profile().ChangeSlot(anchorIndex, [state](TradeItemData& slot) { slot.State = state; })) {
        return false;
    }
    // ChangeSlot has just found this slot, so the lookup cannot come back empty.
    Announce(Require(FindSlot(anchorIndex)).ToModel());
    return true;
}

void TradeController::Announce(TradeItemModel slot) const {
    _dispatcher->Dispatch(TradeItemEvent(TradeItemEvent::UPDATED, std::move(slot)));
}

// Has no exit of its own: it ends when the cancelled token breaks the delay.
Task<> TradeController::Observe(CancellationToken token) {
    while (true) {
        Refresh();
        co_await Delay(RefreshInterval, token);
    }
}

void TradeController::Refresh() {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    // Goes over a copy, so listeners that change slots while one is announced do not disturb the
    // loop.
    for (const TradeItemModel& slot : GetModel().TradeItems) {
        // A sale that ends at 1000 is ready at 1000, not a second later.
        if (slot.State == TradeItemState::InProcess && slot.CompletionTime <= now) {
            TryChangeState(slot.AnchorIndex, TradeItemState::ReadyToClaim);
        }
    }
}

} // namespace Game::Auction
