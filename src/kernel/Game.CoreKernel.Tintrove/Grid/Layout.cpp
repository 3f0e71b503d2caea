/*
 * Converts cells to world points by scale and shift, and points to cells by rounding each axis on
 * its own.
 */
#include "kernel/Game.CoreKernel.Tintrove/Grid/Layout.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

int NearestCell(float distance, float cellSize) {
    // Truncation goes towards zero, so the half takes the sign of the distance. With cells of 2,
    // distances 1 and -1 give cells 1 and -1, while -0.9 gives 0.
    const float half = (distance >= 0 ? 0.5f : -0.5f) * cellSize;
    return cellSize == 0 ? 0 : Truncate((distance + half) / cellSize);
}

} // namespace

Point Layout::TileToPixel(Tile tile) const {
    return size * Point(tile.X, tile.Y) + origin;
}

Tile Layout::PixelToTile(Point point) const {
    return {NearestCell(point.x - origin.x, size.x), NearestCell(point.y - origin.y, size.y)};
}

std::array<Point, 4> Layout::PolygonCorners(Tile tile) const {
    const Point min = TileToPixel(tile) - size / 2.0f;
    const Point max = TileToPixel(tile) + size / 2.0f;
    return {Point(min.x, max.y), max, Point(max.x, min.y), min};
}

} // namespace Game::CoreKernel::TintroveCore
