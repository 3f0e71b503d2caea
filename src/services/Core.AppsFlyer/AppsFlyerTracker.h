#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Advert/AdvertData.h"
#include "interfaces/Core.Interface.Attribution/IAttributionService.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "services/Core.AppsFlyer/AppsFlyerSettings.h"
#include "shop/Core.Purchasing/PurchaseEvent.h"

namespace Core::AppsFlyer {

/// Sends the attribution service its own conversion events: purchases, won levels and advert revenue.
class AppsFlyerTracker final : public Object, public Advert::IAdvertTracker, public ICheatProvider {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// Unless forced, an event that the settings do not list is dropped.
    void SendEvent(const std::string& eventName, const Analytics::TextValues& eventValues, bool force = false);
    /// In US dollars.
    void TrackPurchase(float price);
    void Track(const Advert::AdvertData& data) override;

    std::vector<CheatList> Cheats() override;

private:
    void OnPurchase(const Purchasing::PurchaseEvent& event) { TrackPurchase(event.Purchase->Product.USD); }
    void OnLevelWin() { TrackLevel(_progressionManager->GlobalLevelID()); }
    void TrackLevel(int level);

    Ref<Attribution::IAttributionService> _service;
    Ref<Game::Progression::IProgressionManager> _progressionManager;
    Ref<AppsFlyerSettings> _settings;
};

} // namespace Core::AppsFlyer
