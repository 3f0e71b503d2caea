/*
 * Builds the set of properties that describes the player at the moment of the call, reading
 * progress from the saga profile and progression and balances from the item manager. The config
 * objects only say which items count as the hard, soft and meta currencies.
 */
#include "app/Game/GameAnalyticsParametersProvider.h"

#include "meta/Game.Saga/SagaProfile.h"

namespace Game {
namespace {

int UpgradesInCurrentBiome(const Saga::SagaProfile& saga) {
    int upgrades = 0;
    // A biome index outside the list, below zero or past the end, gives zero upgrades instead of
    // reading out of bounds.
    if (saga.BiomeIndex() >= 0 && saga.BiomeIndex() < std::ssize(saga.Biomes())) {
        for (const auto& building : Require(saga.Biomes()[saga.BiomeIndex()]).Buildings()) {
            upgrades = WrappingAdd(upgrades, Require(building).Level());
        }
    }
    return upgrades;
}

} // namespace

void GameAnalyticsParametersProvider::Inject(Injector& in) {
    in(_profileManager);
    in(_itemManager);
    in(_gameConfig);
    in(_itemConfig);
    in(_progression);
}

Properties GameAnalyticsParametersProvider::Collect() {
    // The first stages of loading are logged before there is a player to describe.
    if (!_profileManager->GetProfile()) {
        return {};
    }
    const auto saga = _profileManager->Get<Saga::SagaProfile>();
    // Level and stage are sent counted from one: a biome index of 0 is reported as stage 1.
    return {
        {"level", WrappingAdd(_progression->AnalyticsLevelID(), 1)},
        {"stage", WrappingAdd(saga->BiomeIndex(), 1)},
        {"step", UpgradesInCurrentBiome(*saga)},
        {"hard_balance", _itemManager->GetAmount(_gameConfig->Hard)},
        {"money_balance", _itemManager->GetAmount(_itemConfig->Soft)},
        {"star_balance", _itemManager->GetAmount(_itemConfig->Meta)},
    };
}

} // namespace Game
