#pragma once

#include "economy/Core.Items/Item.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockSettings.h"

namespace Game::Tricks {

/// A booster is unlocked under the GUID of its item.
class TrickFeatureUnlockConfig final : public FeatureUnlock::FeatureUnlockConfig {
    ENGINE_TYPE(TrickFeatureUnlockConfig, FeatureUnlockConfig)

    void Describe(Fields& field) override {
        field("_item", _item);
        Super::Describe(field);
    }
    std::string ID() const override { return _item.Guid(); }

private:
    Items::ItemReference _item;
};

} // namespace Game::Tricks
