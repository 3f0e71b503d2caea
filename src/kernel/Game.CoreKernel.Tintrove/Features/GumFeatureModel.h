#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"

namespace Game::CoreKernel::TintroveCore {

/// Joins its block to each block that has a glued cell side by side with one of its own.
class GumFeatureModel final : public FeatureModel<GumFeatureData>, public IInitializableFeature {
    ENGINE_TYPE(GumFeatureModel, Object)

    using FeatureModel::FeatureModel;

    /// The partners that `Initialize` found, in that order. Their blocks may have left since.
    std::vector<std::shared_ptr<GumFeatureModel>> Connected() const;
    void Initialize(const LayerModel& layer) override;

    /// As (cx, cy) of its owner's figure.
    const std::vector<Tile>& Tiles() const { return Data().Tiles(); }
    void AddTile(Tile tile) { Data().AddTile(tile); }
    void RemoveTile(Tile tile) { Data().RemoveTile(tile); }
    /// Drops the glued cells that the figure does not have.
    void ValidateTiles(const LayerModel& layer);

private:
    OrderedSet<Ref<GumFeatureModel>> _connected;
};

} // namespace Game::CoreKernel::TintroveCore
