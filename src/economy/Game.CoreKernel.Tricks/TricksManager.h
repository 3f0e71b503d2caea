#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Game.CoreKernel.Tricks/TricksStatistics.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "interfaces/Game.Interface.Consumes/IItemConsumer.h"

namespace Core::UI {
class NoticeController;
class UIModel;
class WindowManager;
} // namespace Core::UI

namespace Game::FeatureUnlock {
class FeatureUnlockManager;
}

namespace Game::Tricks {

/// Uses, sells and unlocks boosters; it lives as long as a level's scene. Using one spends nothing here: the consumer
/// does that, once the player has confirmed. An item that is no booster is an `ArgumentError`, unless said otherwise.
class TricksManager final : public Object, public ICheatProvider, public Consumes::IItemConsumptionController {
    ENGINE_TYPE(TricksManager, Object)

    void Inject(Injector& in) override;
    /// Silently unlocks the boosters that are due.
    void OnInjected() override;
    void RegisterConsumer(Ref<Consumes::IItemConsumer> consumer) override { _consumers.push_back(std::move(consumer)); }
    std::vector<CheatList> Cheats() override;

    /// Null for an item that is no booster.
    TrickConfigPtr Get(const Items::ItemReference& reference) const { return _config->Get(reference); }
    bool IsHelperUnlocked(const TrickConfigPtr& config) const;
    std::optional<int> TryGetHelperUnlockLevel(const TrickConfig& config) const;
    bool IsTricksLocked() const { return TricksLocker && TricksLocker(); }

    /// The first consumer that has an answer decides.
    Task<bool> TryApplyTrick(Items::ItemReference reference);
    void ShowLockedHint() { ShowNotice(_config->LockedHintMessageKey); }

    /// At once or through the buy window, as the catalogue says. True if the player has bought.
    Task<bool> BuyHelperProcess(const Items::ItemReference& reference);
    /// Logs, and gives false, for an item that is no booster.
    Task<bool> ShowBuyWindow(Items::ItemReference reference);
    /// Opens the shop when the price cannot be paid.
    bool BuyHelper(const Items::ItemReference& reference);
    /// Pays out an advert that has been watched.
    void BuyHelperForAds(const Items::ItemReference& reference, std::string source);
    /// Grants the gift that comes with unlocking.
    void UnlockHelper(const Items::ItemReference& reference, std::string source);

    /// The level's way to hold purchases back while its board is animating.
    std::function<bool()> TricksLocker;

private:
    TrickConfigPtr Booster(const Items::ItemReference& reference) const;
    void ShowNotice(const std::string& key);

    CheatItems BoosterCheats();
    CheatItems WindowCheats();
    void ClearUnlocks();
    Task<> ApplyForFree(Items::ItemReference item);

    Ref<UI::WindowManager> _windowManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<Items::ItemManager> _itemManager;
    Ref<Bank::IBankManager> _bankManager;
    Ref<TricksConfig> _config;
    Ref<TricksStatistics> _statistics;
    Ref<UI::NoticeController> _noticeController;
    Ref<FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    /// For a cheat only.
    Ref<Consumes::IItemConsumer> _itemConsumer;
    std::vector<Ref<Consumes::IItemConsumer>> _consumers;
    Ref<UI::UIModel> _lastNoticeModel;
};

} // namespace Game::Tricks
