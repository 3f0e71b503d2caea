#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/ItemData.h"

namespace Game::CoreKernel::TintroveCore {

class BlockModel;

/// Its position is that of its figure's top left cell.
class BlockData : public ItemData {
    ENGINE_TYPE(BlockData, ItemData)

    explicit BlockData(int id = 0, Tile position = {}, int figure = 0, int skin = 0, int rotation = 0)
        : ItemData(id, position), _figure(figure), _skin(skin), _rotation(rotation) {}

    void Describe(Fields& field) override;

    virtual int Figure() const { return _figure; }
    /// Its colour.
    virtual int Skin() const { return _skin; }
    /// Wraps at the number of colours.
    void SetSkin(int skin);
    int Rotation() const { return _rotation; }
    void SetRotation(int rotation) { _rotation = rotation; }

    virtual std::shared_ptr<BlockModel> ToModel();

private:
    int _figure;
    int _skin;
    int _rotation;
};

/// A block that never leaves. It has a fixed figure, and a colour that no exit has.
class SafeData final : public BlockData {
    ENGINE_TYPE(SafeData, BlockData)

    explicit SafeData(int id = 0, Tile position = {}, bool x2 = false) : BlockData(id, position), _x2(x2) {}

    void Describe(Fields& field) override;

    /// The large safe, with a double reward.
    bool X2() const { return _x2; }
    int Figure() const override { return _x2 ? 2 : 0; }
    int Skin() const override { return std::numeric_limits<int>::min(); }

    std::shared_ptr<BlockModel> ToModel() override;

private:
    bool _x2;
};

} // namespace Game::CoreKernel::TintroveCore
