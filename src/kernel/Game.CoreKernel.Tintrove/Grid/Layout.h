#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

/// In world units.
using Point = Vec2;

/// Converts between the cells of one board and the world.
struct Layout {
    /// Of one cell.
    Point size;
    /// The centre of tile (0, 0).
    Point origin;

    /// The cell's centre.
    Point TileToPixel(Tile tile) const;
    Vec2 TileToVector(Tile tile) const { return TileToPixel(tile); }

    /// The cell with the nearest centre; halves go away from tile (0, 0).
    Tile PixelToTile(Point point) const;
    Tile VectorToTile(const Vec3& position) const { return PixelToTile(Point(position)); }
    Vec2 Snap(Vec2 position) const { return TileToVector(PixelToTile(position)); }

    /// Top left, top right, bottom right, bottom left.
    std::array<Point, 4> PolygonCorners(Tile tile) const;
};

} // namespace Game::CoreKernel::TintroveCore
