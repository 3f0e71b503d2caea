#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "economy/Core.Items.UI/SinglePackView.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Auction {

/// The name of the look that a sale slot shows in one state.
struct StateMapItem {
    void Describe(Fields& field) {
        field("_state", State);
        field("_stringState", StringState);
    }

    TradeItemState State = TradeItemState::Vacant;
    std::string StringState;
};

/// A sale slot. Its look, which `_stateMap` names for the slot's state, offers the one action that the state allows.
class TradeElementComponent final : public Component {
    ENGINE_TYPE(TradeElementComponent, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    Task<> Init(TradeItemModel model);
    /// Of the look for the slot's state; none when the map has no entry for it.
    std::optional<std::string> GetStringState() const;
    /// For a tutorial: makes the sale's speed-up free. A slot that has no sale under way shows one that has just begun.
    void MarkAsFree();
    int Slot() const { return Require(_model).AnchorIndex; }
    /// Whether the slot's find is on sale and not yet sold.
    bool IsSelling() const { return _model && _model->State == TradeItemState::InProcess; }
    /// Whether the slot is open and holds no find.
    bool IsVacant() const { return _model && _model->State == TradeItemState::Vacant; }

private:
    void OnUpdate() override;
    void ShowState();
    void RefreshTimer();
    void OnTradeItemUpdated(const TradeItemEvent& event);

    void OnUnlockClicked();
    void OnAddTradeClicked();
    Task<> OnSpeedupClicked();
    void OnClaimClicked() { _tradeController->Claim(Require(_model)).Forget(); }
    void PlayOutcome(bool succeeded, const Audio::AudioReference& success) const;

    Ref<UI::StateViewContainer> _stateViewContainer;
    std::vector<StateMapItem> _stateMap;
    Ref<Items::ItemView> _itemView;
    Ref<Items::SinglePackView> _unlockPriceView;
    Ref<Items::SinglePackView> _rewardView;
    Audio::AudioReference _successAddTradeSfx;
    /// For whatever is refused.
    Audio::AudioReference _failAddTradeSfx;
    Audio::AudioReference _spendCoinsSfx;
    Ref<Localization::LocalizationModule> _speedupPriceText;
    /// "Free" when a tutorial has made the speed-up free, else "Regular".
    Ref<UI::StateViewContainer> _speedupPriceState;
    Ref<Localization::LocalizationModule> _timerText;
    /// Seconds of real time.
    float _refreshInterval = 1;

    Ref<TradeController> _tradeController;
    Ref<InventoryController> _inventoryController;
    Ref<AuctionManager> _auctionManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<EventDispatcher> _dispatcher;
    std::optional<TradeItemModel> _model;
    double _lastRefreshTime = 0;
};

} // namespace Game::Auction
