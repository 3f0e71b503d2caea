#pragma once

#include "engine/assets/Asset.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayConstants.h"
#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

/// `map[cx][cy]`, with cx to the right and cy downwards.
using FigureMap = std::array<std::array<bool, GameplayConstants::MaxBlockHeight>, GameplayConstants::MaxBlockWidth>;

/// The tiles of one figure, row by row from the top. It never allocates.
class FigureTiles {
public:
    const Tile* begin() const { return _tiles.data(); }
    const Tile* end() const { return _tiles.data() + _count; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    bool contains(Tile tile) const { return std::find(begin(), end(), tile) != end(); }
    void push_back(Tile tile) { _tiles.at(_count++) = tile; }

private:
    std::array<Tile, GameplayConstants::MaxBlockWidth * GameplayConstants::MaxBlockHeight> _tiles;
    std::size_t _count = 0;
};

/// One rotation of a figure.
class FigureFormConfig {
public:
    void Describe(Fields& field) { field("_linearMap", _linearMap); }

    FigureMap Map() const;
    void SetMap(const FigureMap& map);
    /// As (cx, cy).
    FigureTiles Cells() const;

private:
    static std::size_t IndexOf(int cx, int cy);

    /// Read from its last element to its first, the rows from the top.
    std::array<bool, GameplayConstants::MaxBlockWidth * GameplayConstants::MaxBlockHeight> _linearMap{};
};

class FigureConfig {
public:
    void Describe(Fields& field) { field("_rotations", _rotations); }

    int RotationsCount() const { return int(_rotations.size()); }
    /// The index wraps; a negative remainder throws.
    const FigureFormConfig& GetRotation(int index) const;

private:
    std::vector<FigureFormConfig> _rotations;
};

/// The game's figures. They have a file of their own because the asset build draws them too.
class FigureSet final : public Asset {
    ENGINE_TYPE(FigureSet, Asset)

    void Describe(Fields& field) override { field("_figureConfigs", FigureConfigs); }

    std::vector<FigureConfig> FigureConfigs;
};

/// The entry at `index` modulo the length. Throws for an empty list and for a negative remainder.
template <class List>
decltype(auto) AtWrapped(List& list, int index) {
    return At(list, list.empty() ? index : index % std::ssize(list));
}

} // namespace Game::CoreKernel::TintroveCore
