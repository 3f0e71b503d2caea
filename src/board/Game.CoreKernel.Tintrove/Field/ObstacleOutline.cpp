/*
 * Turns an island of obstacle tiles into posts and straight walls. The constructor collects the
 * grid points where the edge turns, moves them inwards, and then joins two of them when the edge
 * runs unbroken between them. Points keep their grid key next to their moved position, so the edge
 * test works on whole tiles whatever the inset is. FindIsland comes first, as it supplies the
 * tiles that the constructor takes.
 */
#include "board/Game.CoreKernel.Tintrove/Field/ObstacleOutline.h"

namespace Game::CoreKernel::TintroveCore {

ObstacleOutline::ObstacleOutline(OrderedSet<Tile> island, const Layout& layout, float inset)
    : _island(std::move(island)) {
    Points corners = FindCorners(layout);
    Inset(corners, inset);
    for (const auto& [from, start] : corners) {
        Corners.push_back(start);
        for (const auto& [to, end] : corners) {
            if (from.X == to.X && from.Y < to.Y && IsEdge(from, to)) {
                // Demanding the smaller coordinate first finds each pair once and fixes the
                // direction of the line. A vertical wall is sorted with the lower of its two
                // owners.
                Lines.push_back(
                    {start.Position, end.Position, true, end.Owner.Y < start.Owner.Y ? start.Owner : end.Owner});
            } else if (from.Y == to.Y && from.X < to.X && IsEdge(from, to)) {
                // The inset has already moved a convex start off the grid line into the island, so
                // its pixel picks the row on the inner side of the wall.
                Lines.push_back({start.Position, end.Position, false, layout.PixelToTile(start.Position)});
            }
        }
    }
}

OrderedSet<Tile> ObstacleOutline::FindIsland(const OrderedSet<Tile>& obstacles, Tile start) {
    OrderedSet<Tile> island{start};
    // The set is also the queue: new tiles go to its end, so the index reaches them later, and
    // known ones are not added again. The tile is copied because an insert may move the elements.
    for (std::size_t next = 0; next < island.size(); ++next) {
        for (const Tile& neighbor : Tile(*(island.begin() + std::ptrdiff_t(next))).GetNeighbor()) {
            if (obstacles.contains(neighbor)) {
                island.insert(neighbor);
            }
        }
    }
    return island;
}

ObstacleOutline::Points ObstacleOutline::FindCorners(const Layout& layout) const {
    // In the order of `Layout::PolygonCorners`.
    constexpr std::array<Tile, 4> Offsets = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    std::vector<Tile> tiles(_island.begin(), _island.end());
    // Highest row first, then left to right. TryAdd below keeps the first entry for a point, so
    // this order decides its owner.
    std::ranges::stable_sort(tiles, {}, [](Tile tile) { return std::pair(-tile.Y, tile.X); });

    Points points;
    for (const Tile& tile : tiles) {
        const auto positions = layout.PolygonCorners(tile);
        for (std::size_t i = 0; i < Offsets.size(); ++i) {
            const Tile key = tile.Add(Offsets[i]);
            // An offset of (0,0) gives (1,1) and one of (1,1) gives (-1,-1), which points from the
            // corner back into the tile.
            points.TryAdd(key, {{positions[i], tile}, Vec2(1 - 2 * Offsets[i].ToVector2Int())});
            ++points.at(key).Count;
        }
    }
    for (auto point = points.begin(); point != points.end();) {
        // An even count is no turn: 2 on a straight edge, 4 inside the island.
        point = point->second.Count % 2 == 0 ? points.erase(point) : std::next(point);
    }
    return points;
}

void ObstacleOutline::Inset(Points& corners, float inset) {
    std::unordered_map<int, float> columns;
    std::unordered_map<int, float> rows;
    for (auto& [key, corner] : corners) {
        if (corner.Count == 1) {
            corner.Position += corner.Inwards * inset;
            columns[key.X] = corner.Position.x;
            rows[key.Y] = corner.Position.y;
        }
    }
    // A concave corner lines up with the last convex ones on its two grid lines.
    for (auto& [key, corner] : corners) {
        if (corner.Count == 3) {
            // Needs the first pass to be complete. Without a convex corner on a grid line, the
            // point keeps its own coordinate there, and later concave points on that line take it
            // over.
            corner.Position = {columns.try_emplace(key.X, corner.Position.x).first->second,
                               rows.try_emplace(key.Y, corner.Position.y).first->second};
        }
    }
}

// Each step must have exactly one island tile among the two beside the line. From (0,0) to (0,2)
// it compares (0,0) with (-1,0), then (0,1) with (-1,1). `from` must come before `to` on a shared
// line, or the loop would not end.
bool ObstacleOutline::IsEdge(Tile from, Tile to) const {
    const Tile along = from.X == to.X ? Tile{0, 1} : Tile{1, 0};
    const Tile across{along.Y, along.X};
    for (Tile tile = from; tile != to; tile = tile.Add(along)) {
        if (_island.contains(tile) == _island.contains(tile.Subtract(across))) {
            return false;
        }
    }
    return true;
}

} // namespace Game::CoreKernel::TintroveCore
