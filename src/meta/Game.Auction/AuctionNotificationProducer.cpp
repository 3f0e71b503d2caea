/*
 * Turns the auction's state into notifications, reading it through the proxy because the map's
 * scene may be gone or not yet loaded.
 */
#include "meta/Game.Auction/AuctionNotificationProducer.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Auction {

using namespace Notifications;

std::vector<Notification> AuctionNotificationProducer::ProduceNotification() const {
    // No settings means that the map has not been loaded yet. The manager is set together with
    // them, so this one test covers both.
    if (!_proxy->Settings) {
        return {};
    }
    const AuctionManager& auction = *_proxy->Manager;
    std::vector<Notification> notifications;
    for (const NotificationData& data : _proxy->Settings->Notifications) {
        if (data.ID == ABILITY_TO_TRADE && auction.AbilityToTrade()) {
            notifications.push_back(data.Produce());
        } else if (data.ID == ABILITY_TO_CLAIM && auction.ClosestClaimTime() > 0) {
            // The completion time is an absolute Unix time, so the present is taken off to get the
            // seconds left: 5000 less 4400 gives 600. With no claim time above 0 this notification
            // is left out.
            notifications.push_back(data.Produce(auction.ClosestClaimTime() - TimeMachine::NowUnixSeconds()));
        }
    }
    return notifications;
}

std::vector<Notification> AuctionNotificationProducer::ProduceNotification(std::string_view debugKey) const {
    return ProduceForTest(_proxy->Settings ? _proxy->Settings->GetNotification(debugKey) : nullptr);
}

} // namespace Game::Auction
