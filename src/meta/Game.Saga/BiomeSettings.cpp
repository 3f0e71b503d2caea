/*
 * Names the fields through which a biome's settings, its prices and the states of its buildings
 * are described, and counts the upgrades that the biome offers.
 */
#include "meta/Game.Saga/BiomeSettings.h"

namespace Game::Saga {

void UpgradableStateConfig::Describe(Fields& field) {
    field("_price", Price);
    field("_view", View);
    field("_extraPawnshopValue", ExtraPawnshopValue);
}

void BiomeConfig::Describe(Fields& field) {
    field("_playPrice", PlayPrice);
    field("_reward", Reward);
    field("_pawnshopValue", PawnshopValue);
}

void BiomeSettings::Describe(Fields& field) {
    field("_nameKey", NameKey);
    field("_view", View);
    field("_upgradeWidgetView", UpgradeWidgetView);
    field("_mapSprite", MapSprite);
    field("_mapSpriteLocked", MapSpriteLocked);
    field("_biomeConfig", Config);
    field("_upgradableEntities", UpgradableEntities);
}

int BiomeSettings::MaxCount() const {
    int count = 0;
    for (const UpgradableEntityConfig& entity : UpgradableEntities) {
        // The first state is not bought, so a building with 4 states has 3 upgrades, and two such
        // buildings have 6.
        count += entity.Count() - 1;
    }
    return count;
}

} // namespace Game::Saga
