/*
 * Stores the player's progress through the saga as nested records: the profile holds biomes, and
 * each biome holds its buildings. Lookups are linear, pass over null entries and, for GetBiome and
 * GetOrCreateBuilding, append a record when none matches.
 */
#include "meta/Game.Saga/SagaProfile.h"

namespace Game::Saga {

void BuildingRecord::Describe(Fields& field) {
    field("Index", _index);
    field("Level", _level);
    field("MaxLevel", _maxLevel);
}

void BuildingRecord::FitTo(int stateCount) {
    Set(_maxLevel, stateCount);
    // Level is an index, so it ends one below the count: level 4 with 3 states becomes 2. The
    // outer max keeps it at 0 when there are no states.
    Set(_level, std::max(std::min(_level, stateCount - 1), 0));
}

void BiomeRecord::Describe(Fields& field) {
    field("ID", _id);
    field("Index", _index);
    field("Buildings", _buildingRecords);
    field("Finished", _finished);
}

BuildingRecord* BiomeRecord::FindBuilding(int index) const {
    const auto found =
        std::ranges::find_if(_buildingRecords, [&](const auto& record) { return record && record->Index() == index; });
    return found == _buildingRecords.end() ? nullptr : found->get();
}

BuildingRecord& BiomeRecord::GetOrCreateBuilding(int index, int maxLevel) {
    BuildingRecord* record = FindBuilding(index);
    return record ? *record : *_buildingRecords.emplace_back(std::make_shared<BuildingRecord>(index, maxLevel));
}

void SagaProfile::Describe(Fields& field) {
    field("BiomeIndex", _biomeIndex);
    field("Biomes", _biomes);
}

BiomeRecord& SagaProfile::GetBiome(const std::string& id, int index) {
    const auto found = std::ranges::find_if(
        _biomes, [&](const auto& record) { return record && record->ID() == id && record->Index() == index; });
    return found != _biomes.end() ? **found : *_biomes.emplace_back(std::make_shared<BiomeRecord>(id, index));
}

std::optional<int> SagaProfile::TryUpgrade(const std::string& biomeId, int buildingIndex) {
    // GetBiome may add an empty record here, in which case no building is found and nothing is
    // upgraded.
    BuildingRecord* building = GetBiome(biomeId, _biomeIndex).FindBuilding(buildingIndex);
    if (!building) {
        return std::nullopt;
    }
    building->Upgrade();
    return building->Level();
}

} // namespace Game::Saga
