#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::Saga {

class BuildingRecord final : public ProfileRecord {
    ENGINE_TYPE(BuildingRecord, ProfileRecord)

    explicit BuildingRecord(int index = 0, int maxLevel = 0) : _index(index), _maxLevel(maxLevel) {}

    void Describe(Fields& field) override;

    int Index() const { return _index; }
    /// The index of its state, from 0.
    int Level() const { return _level; }
    /// The number of its states.
    int MaxLevel() const { return _maxLevel; }

    void Upgrade() { Set(_level, std::min(_level + 1, _maxLevel)); }
    /// Follows the settings, which may have gained or lost states since the record was made.
    void FitTo(int stateCount);

private:
    int _index;
    int _level = 0;
    int _maxLevel;
};

class BiomeRecord final : public ProfileRecord {
    ENGINE_TYPE(BiomeRecord, ProfileRecord)

    explicit BiomeRecord(std::string id = {}, int index = 0) : _id(std::move(id)), _index(index) {}

    void Describe(Fields& field) override;

    const std::string& ID() const { return _id; }
    int Index() const { return _index; }
    const std::vector<std::shared_ptr<BuildingRecord>>& Buildings() const { return _buildingRecords; }
    /// Whether its reward has been paid for finishing it.
    bool IsFinished() const { return _finished; }
    void SetFinished() { Set(_finished, true); }

    /// Null when there is none.
    BuildingRecord* FindBuilding(int index) const;
    BuildingRecord& GetOrCreateBuilding(int index, int maxLevel);

private:
    std::string _id;
    int _index;
    std::vector<std::shared_ptr<BuildingRecord>> _buildingRecords;
    bool _finished = false;
};

class SagaProfile final : public ProfileRecord {
    ENGINE_TYPE(SagaProfile, ProfileRecord)

    void Describe(Fields& field) override;

    int BiomeIndex() const { return _biomeIndex; }
    void SetBiomeIndex(int index) { Set(_biomeIndex, index); }
    const std::vector<std::shared_ptr<BiomeRecord>>& Biomes() const { return _biomes; }

    /// Made if need be. The index is part of its identity: a biome that moves within the saga starts afresh.
    BiomeRecord& GetBiome(const std::string& id, int index);
    /// Within the current biome. Gives the new level, or none for a building without a record.
    std::optional<int> TryUpgrade(const std::string& biomeId, int buildingIndex);

private:
    int _biomeIndex = 0;
    std::vector<std::shared_ptr<BiomeRecord>> _biomes;
};

} // namespace Game::Saga
