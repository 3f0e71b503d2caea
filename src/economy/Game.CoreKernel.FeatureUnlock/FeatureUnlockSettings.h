#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Game::FeatureUnlock {

/// A feature that can be locked.
class FeatureUnlockConfig : public Object {
    ENGINE_TYPE(FeatureUnlockConfig, Object)

    void Describe(Fields& field) override;

    virtual std::string ID() const = 0;

    UntypedAssetReference IconReference;
    /// What the player is told; only the requirements decide.
    int UnlockLevel = 0;
    RequirementList UnlockRequirements;
};

class GenericFeatureUnlockConfig final : public FeatureUnlockConfig {
    ENGINE_TYPE(GenericFeatureUnlockConfig, FeatureUnlockConfig)

    void Describe(Fields& field) override;
    std::string ID() const override { return _id; }

private:
    std::string _id;
};

class FeatureUnlockSettings final : public Asset {
    ENGINE_TYPE(FeatureUnlockSettings, Asset)

    void Describe(Fields& field) override;

    /// The first with that id, or null.
    const FeatureUnlockConfig* Find(std::string_view id) const;

    std::vector<std::shared_ptr<FeatureUnlockConfig>> Configs;
};

} // namespace Game::FeatureUnlock
