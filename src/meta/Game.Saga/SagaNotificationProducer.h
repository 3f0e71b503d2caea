#pragma once

#include "interfaces/Core.Interface.Notifications/INotificationProducer.h"
#include "meta/Game.Saga/SagaSettings.h"

namespace Game::Saga {

/// Carries the map's settings to the services that outlive its scene.
class SagaProxyController final : public Object {
public:
    /// Null until the map has been loaded once.
    std::shared_ptr<Saga::SagaSettings> SagaSettings;
};

class SagaNotificationProducer final : public Object, public Notifications::INotificationProducer {
public:
    static constexpr const char* PAWNSHOP_FULL = "meta.notif.01";
    static constexpr const char* NEW_CONTAINERS = "meta.notif.02";

    void Inject(Injector& in) override { in(_proxy); }

    std::vector<std::string> NotificationKeys() const override { return {PAWNSHOP_FULL, NEW_CONTAINERS}; }
    std::vector<Notifications::Notification> ProduceNotification() const override;
    std::vector<Notifications::Notification> ProduceNotification(std::string_view debugKey) const override;

private:
    Ref<SagaProxyController> _proxy;
};

} // namespace Game::Saga
