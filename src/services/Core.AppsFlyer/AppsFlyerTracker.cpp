/*
 * Turns won levels, purchases and advert revenue into named conversion events with text values.
 * The handlers and `Track` all end in `SendEvent`, which checks the name against the settings
 * before it calls the service.
 */
#include "services/Core.AppsFlyer/AppsFlyerTracker.h"

#include "app/Core.Cheats/CheatItems.h"
#include "interfaces/Game.Interface.Progression/ProgressionEvents.h"

namespace Core::AppsFlyer {

void AppsFlyerTracker::Inject(Injector& in) {
    in(_service);
    in(_progressionManager);
    in(_settings);
}

void AppsFlyerTracker::Subscribe(Handlers& on) {
    on(Game::Progression::LevelResultEvent::WIN, &AppsFlyerTracker::OnLevelWin);
    on(Purchasing::PurchaseEvent::SUCCESS, &AppsFlyerTracker::OnPurchase);
}

void AppsFlyerTracker::SendEvent(const std::string& eventName, const Analytics::TextValues& eventValues, bool force) {
    // The whole name must match, including case. An empty list therefore lets only forced events
    // through.
    if (force || std::ranges::count(_settings->SupportedEvents, eventName) > 0) {
        _service->SendEvent(eventName, eventValues);
    }
}

void AppsFlyerTracker::TrackPurchase(float price) {
    SendEvent("af_purchase", {{"af_currency", "USD"}, {"af_revenue", NumberText(price)}, {"af_quantity", "1"}});
}

void AppsFlyerTracker::Track(const Advert::AdvertData& data) {
    SendEvent("af_ad_revenue", {{"af_revenue", NumberText(data.Revenue)}});
}

void AppsFlyerTracker::TrackLevel(int level) {
    // The level is part of the name, so each level needs its own entry in `SupportedEvents`: level
    // 5 is sent only if `level_achieved_5` is listed.
    SendEvent(fmt::format("level_achieved_{}", level), {{"af_level", std::to_string(level)}});
}

std::vector<CheatList> AppsFlyerTracker::Cheats() {
    // Takes the same path as a real win, so the test event is filtered by the settings as well.
    return {{"Marketing", {Cheats::Hiding("Send Test event", [this] { TrackLevel(5); })}}};
}

} // namespace Core::AppsFlyer
