/*
 * Declares the producer of the auction's two notifications: one for a find that could be sold, one
 * for a sale that comes to its end.
 */
#pragma once

#include "interfaces/Core.Interface.Notifications/INotificationProducer.h"
#include "meta/Game.Auction/AuctionManager.h"

namespace Game::Auction {

class AuctionNotificationProducer final : public Object, public Notifications::INotificationProducer {
public:
    // These keys are compared with the IDs in the auction's settings, so a key changed on one side
    // only silences its notification.
    static constexpr const char* ABILITY_TO_TRADE = "auction.notif.01";
    static constexpr const char* ABILITY_TO_CLAIM = "auction.notif.02";

    void Inject(Injector& in) override { in(_proxy); }

    std::vector<std::string> NotificationKeys() const override { return {ABILITY_TO_TRADE, ABILITY_TO_CLAIM}; }
    std::vector<Notifications::Notification> ProduceNotification() const override;
    std::vector<Notifications::Notification> ProduceNotification(std::string_view debugKey) const override;

private:
    // The proxy and not the manager, because this object is bound for the project and the manager
    // only for the map's scene.
    Ref<AuctionProxyController> _proxy;
};

} // namespace Game::Auction
