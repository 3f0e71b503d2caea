#pragma once

#include "economy/Core.Items/Pack.h"
#include "economy/Core.Rewards/Reward.h"
#include "engine/render/Sprite.h"

namespace Game::Saga {

using Price = std::shared_ptr<const Items::ConsumablePack>;

/// One look of a building.
struct UpgradableStateConfig {
    void Describe(Fields& field);

    /// Of the way from this state to the next.
    Saga::Price Price;
    TemplateReference View;
    /// What the building adds to the pawnshop's capacity while it is in this state.
    int ExtraPawnshopValue = 0;
};

/// A building, from run-down to splendid.
struct UpgradableEntityConfig {
    void Describe(Fields& field) { field("_states", States); }

    int Count() const { return static_cast<int>(States.size()); }
    const UpgradableStateConfig& operator[](int index) const { return At(States, index); }

    std::vector<UpgradableStateConfig> States;
};

struct BiomeConfig {
    void Describe(Fields& field);

    /// Of each level that is played while the biome is current.
    Price PlayPrice;
    /// For completing it.
    std::shared_ptr<Rewards::Reward> Reward;
    /// The pawnshop's capacity before any building adds to it.
    int PawnshopValue = 0;
};

/// One district of the saga.
class BiomeSettings final : public Asset {
    ENGINE_TYPE(BiomeSettings, Asset)

    void Describe(Fields& field) override;

    /// The profile knows it by its file's name, so renaming the file loses the players' buildings.
    std::string ID() const { return Name(); }
    /// How many upgrades it holds.
    int MaxCount() const;

    std::string NameKey;
    TemplateReference View;
    TemplateReference UpgradeWidgetView;
    std::shared_ptr<Sprite> MapSprite;
    std::shared_ptr<Sprite> MapSpriteLocked;
    BiomeConfig Config;
    std::vector<UpgradableEntityConfig> UpgradableEntities;
};

} // namespace Game::Saga
