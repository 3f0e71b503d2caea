#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/BlockData.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/ExitData.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/FeatureData.h"

namespace Game::CoreKernel::TintroveCore {

class LayerData final : public Object {
    ENGINE_TYPE(LayerData, Object)

    void Describe(Fields& field) override;

    int BlocksCount() const { return int(Blocks.size()); }

    std::vector<std::shared_ptr<BlockData>> Blocks;
    std::vector<std::shared_ptr<ExitData>> Exits;
    std::vector<Tile> Obstacles;
    std::vector<std::shared_ptr<FeatureData>> Features;
};

/// A level file.
class LevelData final : public Object {
    ENGINE_TYPE(LevelData, Object)

    /// Throws when the text is no level.
    static std::shared_ptr<LevelData> Parse(std::string_view json);
    /// Compact.
    std::string ToJson() const;

    void Describe(Fields& field) override;

    /// Never below zero.
    void ChangeTime(std::int64_t seconds) { Time = std::max<std::int64_t>(WrappingAdd(Time, seconds), 0); }

    LayerData& AddLayer() { return *Layers.emplace_back(std::make_shared<LayerData>()); }
    LayerData& Layer(int index) const { return Require(At(Layers, index)); }
    void RemoveLayer(int index);
    void Clear() { Layers.clear(); }

    /// The templates that it needs beyond those of every level.
    std::vector<TemplateReference> Assets() const { return {}; }

    /// The highest id handed out so far.
    int maxInstanceId = 0;
    int Width = 6;
    int Height = 8;
    /// Seconds on the clock.
    std::int64_t Time = 60;
    /// In the order of play.
    std::vector<std::shared_ptr<LayerData>> Layers;
};

} // namespace Game::CoreKernel::TintroveCore
