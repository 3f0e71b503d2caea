/*
 * Describes the saga's settings and looks up biomes by an index that wraps around.
 */
#include "meta/Game.Saga/SagaSettings.h"

namespace Game::Saga {

void SagaSettings::Describe(Fields& field) {
    field("_biomes", Biomes);
    field("_notifications", Notifications);
    field("_chargeTime", ChargeTime);
}

const std::shared_ptr<BiomeSettings>& SagaSettings::GetBiome(int index) const {
    const std::int64_t count = std::ssize(Biomes);
    // With 5 biomes, -1 gives the one at 4, and 5 gives the one at 0.
    return At(Biomes, Remainder(index < 0 ? index + count : index, count));
}

} // namespace Game::Saga
