#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/ItemData.h"

namespace Game::CoreKernel::TintroveCore {

class ExitModel;

/// Its position is its lowest or leftmost tile, one cell outside the board.
class ExitData final : public ItemData {
    ENGINE_TYPE(ExitData, ItemData)

    explicit ExitData(int id = 0, Tile position = {}, int color = 0, int size = 0)
        : ItemData(id, position), _color(color), _size(size) {}

    void Describe(Fields& field) override;

    int Color() const { return _color; }
    void SetColor(int color) { _color = color; }
    /// In cells along the border.
    int Size() const { return _size; }
    void ChangeSize(int delta) { _size = WrappingAdd(_size, delta); }

    std::shared_ptr<ExitModel> ToModel();

private:
    int _color;
    int _size;
};

} // namespace Game::CoreKernel::TintroveCore
