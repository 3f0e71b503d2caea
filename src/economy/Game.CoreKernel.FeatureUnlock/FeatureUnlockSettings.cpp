/*
 * Describes the stored form of the feature configs and finds one by id. The list is polymorphic,
 * so it can mix kinds that make their id in different ways.
 */
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockSettings.h"

namespace Game::FeatureUnlock {

void FeatureUnlockConfig::Describe(Fields& field) {
    field("_iconReference", IconReference);
    field("_unlockLevel", UnlockLevel);
    field("UnlockRequirements", UnlockRequirements).Polymorphic();
}

void GenericFeatureUnlockConfig::Describe(Fields& field) {
    field("_id", _id);
    Super::Describe(field);
}

void FeatureUnlockSettings::Describe(Fields& field) {
    field("_configs", Configs).Polymorphic();
}

const FeatureUnlockConfig* FeatureUnlockSettings::Find(std::string_view id) const {
    const auto found = std::ranges::find(Configs, id, &FeatureUnlockConfig::ID);
    // The pointer is borrowed: it lasts while the settings hold the config.
    return found == Configs.end() ? nullptr : found->get();
}

} // namespace Game::FeatureUnlock
