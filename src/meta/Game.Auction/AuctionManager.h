#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "meta/Game.Auction/InventoryController.h"
#include "meta/Game.Auction/TradeController.h"
#include "tutorial/Game.Advisor/AdvisorController.h"
#include "ui/Core.UI/Notices/NoticeController.h"

namespace Game::Auction {

class AuctionManager;

/// Carries the auction to the services that outlive the map's scene. Both are null until the map has been loaded once.
class AuctionProxyController final : public Object {
public:
    std::shared_ptr<AuctionManager> Manager;
    std::shared_ptr<AuctionSettings> Settings;
};

class AuctionTracker final : public Object {
public:
    void Inject(Injector& in) override { in.Optional(_analytics); }
    void TrackWindow(const std::string& source) const;

private:
    Ref<Analytics::IAnalytics> _analytics;
};

/// What the interface asks of the auction: its window, putting a find on sale, and the appraiser, who pays for a find
/// at once, at a price of his choosing.
class AuctionManager final : public Object {
    ENGINE_TYPE(AuctionManager, Object)

    void Inject(Injector& in) override;
    void OnInjected() override;

    bool IsActive() const { return _requirementChecker->Check(_settings->StartRequirements); }
    int LevelToUnlock() const { return _settings->LevelToUnlock; }
    const Items::ItemReference& AppraiserItem() const { return _settings->AppraiserItem; }
    /// There is a find, and a slot for it.
    bool AbilityToTrade() const { return _tradeController->FreeCount() > 0 && _inventoryController->HasItems(); }
    bool HasUpdates() const { return _tradeController->ReadyToClaim() || AbilityToTrade(); }
    std::int64_t ClosestClaimTime() const { return _tradeController->ClosestClaimTime(); }

    // Both give the window's stages, or null while the auction is closed.
    std::shared_ptr<UI::IUILifecycle> Show(const std::string& source);
    std::shared_ptr<UI::IUILifecycle> Hide();

    /// Into that slot, or for -1 any vacant one.
    bool TryBid(const InventoryItemModel& entry, int anchorIndex);
    /// False, with nothing changed, without an appraiser or without the find.
    Task<bool> TryAppraiser(InventoryItemModel entry);
    /// Offers a bundle of appraisers.
    Task<> PurchaseAppraiser();

    /// Points the way back to the map for a moment, where finds are won.
    void ShowAdvisor();
    void TryHideAdvisor();

private:
    Task<> PointHome();
    /// Spends the find, and removes its entry.
    void HandOver(const InventoryItemModel& entry, const std::string& source);
    /// It flies from the view of that item that is on screen.
    void Grant(const Items::ItemReference& item, int amount, const std::string& source);

    // These are the scene's, and the notifications ask after them when it has gone.
    std::shared_ptr<AuctionSettings> _settings;
    std::shared_ptr<TradeController> _tradeController;

    Ref<InventoryController> _inventoryController;
    Ref<AuctionProxyController> _proxyController;
    Ref<RequirementChecker> _requirementChecker;
    Ref<UI::WindowManager> _windowManager;
    Ref<UI::NoticeController> _noticeController;
    Ref<Items::ItemManager> _itemManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<Advisor::AdvisorController> _advisorController;
    Ref<EventDispatcher> _dispatcher;
    Ref<AuctionTracker> _tracker;
    std::shared_ptr<UI::WindowModel> _windowModel;
    /// Null while no hand shows.
    std::shared_ptr<Advisor::AdvisorModel> _advisorModel;
};

} // namespace Game::Auction
