#pragma once

#include "meta/Game.Saga/BiomeSettings.h"

namespace Game::Saga {

/// A building at one level. An upgrade makes a new model.
class BuildingModel {
public:
    BuildingModel(int index, int level, std::shared_ptr<const BiomeSettings> biome)
        : _index(index), _level(level), _biome(std::move(biome)) {}

    int Index() const { return _index; }
    int Level() const { return _level; }
    int GetStatesCount() const { return Config().Count(); }
    bool CanUpgrade() const { return _level < GetStatesCount() - 1; }

    const UpgradableStateConfig& GetStateConfig() const { return Config()[_level]; }
    const Saga::Price& Price() const { return GetStateConfig().Price; }
    int PawnshopValue() const { return GetStateConfig().ExtraPawnshopValue; }

private:
    const UpgradableEntityConfig& Config() const { return At(_biome->UpgradableEntities, _index); }

    int _index;
    int _level;
    std::shared_ptr<const BiomeSettings> _biome;
};

/// A biome with its buildings as they stand.
class BiomeModel {
public:
    /// The buildings are in the order of the settings.
    BiomeModel(std::shared_ptr<BiomeSettings> settings, std::vector<BuildingModel> buildings)
        : Settings(std::move(settings)), _buildings(std::move(buildings)) {}

    std::string ID() const { return Settings->ID(); }
    const std::string& NameKey() const { return Settings->NameKey; }
    const std::vector<BuildingModel>& Buildings() const { return _buildings; }

    int MaxUpgradesCount() const { return Settings->MaxCount(); }
    /// How many of them have been bought.
    int UpgradeProgress() const { return Sum(&BuildingModel::Level); }
    /// From 0 to 1; 1 for a biome that has nothing to upgrade.
    float Progress() const;
    /// "3/8"
    std::string ProgressText() const { return fmt::format("{}/{}", UpgradeProgress(), MaxUpgradesCount()); }
    bool IsCompleted() const { return std::ranges::none_of(_buildings, &BuildingModel::CanUpgrade); }
    int GetPawnshopValueSum() const { return Sum(&BuildingModel::PawnshopValue); }

    void ReplaceBuilding(const BuildingModel& upgraded) { At(_buildings, upgraded.Index()) = upgraded; }

    const std::shared_ptr<BiomeSettings> Settings;

private:
    int Sum(int (BuildingModel::*quantity)() const) const;

    std::vector<BuildingModel> _buildings;
};

} // namespace Game::Saga
