#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/BlockData.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/ObjectModel.h"

namespace Game::CoreKernel::TintroveCore {

class BlockModel : public ObjectModelOf<BlockData, IFeatureBlock> {
    ENGINE_TYPE(BlockModel, ObjectModel)

    explicit BlockModel(std::shared_ptr<BlockData> data)
        : ObjectModelOf(std::move(data)), _position(Data().Position()) {}

    LevelObjectType ObjectType() const final { return LevelObjectType::Block; }

    /// Of its figure's top left cell. Moves never reach the record.
    Tile Position() const { return _position; }
    /// Leaves the layer's cell map as it is; see `LayerModel::MoveBlocks`.
    void SetPosition(Tile position) { _position = position; }

    /// The soft currency that it earned by leaving; 0 until then.
    int Price() const { return _price; }
    void SetPrice(int price) { _price = price; }

    /// The board tiles that it covers, or would cover at another position.
    FigureTiles IterateAllBlockTiles(const GameplayConfig& config, std::optional<Tile> positionOverride = {}) const;
    /// As (cx, cy) of its figure.
    FigureTiles IterateAllBlockTilesLocal(const GameplayConfig& config) const;

private:
    Tile _position;
    int _price = 0;
};

using BlockModels = std::vector<std::shared_ptr<BlockModel>>;

/// Can be moved, but never leaves. A layer is finished when only safes are left.
class SafeModel final : public BlockModel {
    ENGINE_TYPE(SafeModel, BlockModel)

    explicit SafeModel(const std::shared_ptr<SafeData>& data) : BlockModel(data), _x2(data->X2()) {}

    bool X2() const { return _x2; }

private:
    bool _x2;
};

/// Asks the rules about a block that the player has pressed, moved or let go.
class MoveBlockModel final : public ObjectModel {
    ENGINE_TYPE(MoveBlockModel, ObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::MoveBlock; }

    const std::shared_ptr<BlockModel>& Block() const { return _block; }
    MoveBlockModel& UpdateBlock(std::shared_ptr<BlockModel> block) {
        _block = std::move(block);
        return *this;
    }

private:
    std::shared_ptr<BlockModel> _block;
};

} // namespace Game::CoreKernel::TintroveCore
