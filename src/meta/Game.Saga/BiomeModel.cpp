/*
 * Adds up one figure over all buildings, and sets the levels bought against those on offer: 3 of 8
 * give 0.375.
 */
#include "meta/Game.Saga/BiomeModel.h"

namespace Game::Saga {

float BiomeModel::Progress() const {
    const int total = MaxUpgradesCount();
    return total > 0 ? static_cast<float>(UpgradeProgress()) / static_cast<float>(total) : 1;
}

int BiomeModel::Sum(int (BuildingModel::*quantity)() const) const {
    int sum = 0;
    for (const BuildingModel& building : _buildings) {
        sum = WrappingAdd(sum, (building.*quantity)());
    }
    return sum;
}

} // namespace Game::Saga
