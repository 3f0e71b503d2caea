#pragma once

#include "interfaces/Core.Interface.Notifications/Notification.h"
#include "meta/Game.Saga/BiomeSettings.h"

namespace Game::Saga {

class SagaSettings final : public Asset {
    ENGINE_TYPE(SagaSettings, Asset)

    void Describe(Fields& field) override;

    /// The list wraps around: -1 is the last biome, and its length the first.
    const std::shared_ptr<BiomeSettings>& GetBiome(int index) const;
    /// Null when there is none.
    const Notifications::NotificationData* GetNotification(std::string_view id) const {
        return FindNotification(Notifications, id);
    }

    std::vector<std::shared_ptr<BiomeSettings>> Biomes;
    std::vector<Core::Notifications::NotificationData> Notifications;
    /// Seconds that the pawnshop takes to fill from empty.
    std::int64_t ChargeTime = 0;
};

} // namespace Game::Saga
