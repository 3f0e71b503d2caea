#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "meta/Game.Auction/AuctionEvents.h"
#include "meta/Game.Auction/AuctionProfile.h"
#include "meta/Game.Auction/AuctionSettings.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Auction {

/// The sale slots. A model names its slot by `AnchorIndex`, and a price that cannot be paid opens the shop.
class TradeController final : public Object, public IDisposable {
    ENGINE_TYPE(TradeController, Object)

    void Inject(Injector& in) override;
    void OnInjected() override;
    void Dispose() override { _cancellation.Cancel(); }

    const AuctionSettings& Settings() const { return *_settings; }
    TradeModel GetModel() const { return Profile().Trade().ToModel(); }
    int FreeCount() const { return Count(TradeItemState::Vacant); }
    bool ReadyToClaim() const { return Count(TradeItemState::ReadyToClaim) > 0; }
    /// When the next sale ends, in Unix seconds; 0 when none runs.
    std::int64_t ClosestClaimTime() const;

    Price CalculateReward(const TradeItemModel& model) const;
    /// For ending a sale `eta` seconds early.
    int CountSpeedupPrice(std::int64_t eta) const;

    bool TryUnlock(const TradeItemModel& model);
    /// Fills that slot, or for -1 the first vacant one. Spending the find is the caller's business.
    bool TryBid(const InventoryItemModel& entry, int anchorIndex);
    bool TrySpeedup(const TradeItemModel& model, bool free);
    /// Stores a finished sale's reward and empties the slot; the reward is granted when its screen has closed.
    Task<> Claim(TradeItemModel model);

private:
    /// Its slots are made when a profile is first asked for them, since the cloud may replace the profile at any time.
    AuctionProfile& Profile() const;
    const std::vector<TradeItemData>& Slots() const { return Profile().Trade().TradeItems; }
    int Count(TradeItemState state) const;
    /// Null when there is none.
    const TradeItemData* FindSlot(int anchorIndex) const;
    bool TryPay(const Items::PackPtr& price, const std::string& source);
    bool TryChangeState(int anchorIndex, TradeItemState state);
    void Announce(TradeItemModel slot) const;
    Task<> Observe(CancellationToken token);
    void Refresh();

    Ref<IProfileManager> _profileManager;
    std::shared_ptr<AuctionSettings> _settings;
    Ref<Items::ItemManager> _itemManager;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<EventDispatcher> _dispatcher;
    CancellationSource _cancellation;
};

} // namespace Game::Auction
