#pragma once

#include "engine/events/Event.h"
#include "meta/Game.Saga/BiomeModel.h"

namespace Game::Saga {

class BiomeEvent final : public Event {
public:
    static constexpr std::string_view UPGRADED = "BiomeEvent.UPGRADED";
    /// The finish sequence has reached the map. The biome is the new one.
    static constexpr std::string_view COMPLETED = "BiomeEvent.COMPLETED";

    BiomeEvent(std::string_view type, std::shared_ptr<const BiomeModel> biome,
               std::optional<BuildingModel> updatedBuilding = {})
        : Event(type), Biome(std::move(biome)), UpdatedBuilding(std::move(updatedBuilding)) {}

    /// After its last upgrade, this is no longer the saga's current biome.
    const std::shared_ptr<const BiomeModel> Biome;
    const std::optional<BuildingModel> UpdatedBuilding;
};

struct HUDSagaButtonsEvent {
    static constexpr std::string_view PLAY = "HUDSagaButtonsEvent.PLAY";
    static constexpr std::string_view COLLECT = "HUDSagaButtonsEvent.COLLECT";
};

} // namespace Game::Saga
