#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Data/ExitData.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

class LevelModel;

/// The side of the board.
enum class ExitDirection { Invalid = -1, Top, Right, Bottom, Left };
BOOST_DESCRIBE_ENUM(ExitDirection, Invalid, Top, Right, Bottom, Left)

class ExitModel final : public ObjectModelOf<ExitData, IFeatureExit> {
    ENGINE_TYPE(ExitModel, ObjectModel)

    /// How far a leaving block slides, in cells.
    static constexpr int Depth = GameplayConstants::MaxBlockSize;

    explicit ExitModel(std::shared_ptr<ExitData> data) : ObjectModelOf(std::move(data)) {}

    LevelObjectType ObjectType() const override { return LevelObjectType::Exit; }
    void SetId(int id) { Data().SetId(id); }

    /// Works out the side and the tiles from the record and the board.
    void Update(const LevelModel& level);
    /// Whether all of it lies along the border.
    bool FitsBoard(const LevelModel& level) const;

    ExitDirection Direction() const { return _direction; }
    /// One step out of the board.
    Vec2i DirectionVector() const { return _outwards.ToVector2Int(); }
    /// One step along the border, upwards or to the right.
    Vec2i Offset() const { return _along.ToVector2Int(); }

    /// Its own tiles, outside the board.
    const std::vector<Tile>& SideTiles() const { return _sideTiles; }
    /// The cells that they touch.
    const std::vector<Tile>& SideInnerTiles() const { return _sideInnerTiles; }
    /// Its own tiles and the two behind each, where a leaving block lands.
    const std::vector<Tile>& BackTiles() const { return _backTiles; }

    /// By colour alone.
    bool Accepts(const BlockModel& block) const;
    /// Whether a block on these tiles touches the exit and would land within it, if nothing were in the way.
    bool IsReachedBy(const FigureTiles& tiles) const;
    /// The tiles that one cell of a block passes on its way out.
    std::array<Tile, Depth> PathFrom(Tile tile) const;

private:
    ExitDirection _direction = ExitDirection::Invalid;
    Tile _outwards;
    Tile _along;
    std::vector<Tile> _sideTiles;
    std::vector<Tile> _sideInnerTiles;
    std::vector<Tile> _backTiles;
};

} // namespace Game::CoreKernel::TintroveCore
