#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Grid/Layout.h"

namespace Game::CoreKernel::TintroveCore {

/// The fence around one island of obstacles: a post wherever its edge turns, and walls between the posts.
class ObstacleOutline {
public:
    struct Corner {
        Vec2 Position;
        /// The highest, then leftmost, tile that has this corner.
        Tile Owner;
    };

    /// From its left or lower end.
    struct Line {
        Vec2 From;
        Vec2 To;
        bool IsVertical;
        /// The tile by whose row it is sorted.
        Tile Owner;
    };

    /// `inset` pulls the fence into the island, in world units.
    ObstacleOutline(OrderedSet<Tile> island, const Layout& layout, float inset);

    /// The obstacles that can be reached from `start` without going across a corner.
    static OrderedSet<Tile> FindIsland(const OrderedSet<Tile>& obstacles, Tile start);

    std::vector<Corner> Corners;
    std::vector<Line> Lines;

private:
    struct GridPoint : Corner {
        /// From the point into its owner.
        Vec2 Inwards;
        /// Of the island's tiles that meet here: 1 at a convex corner, 3 at a concave one.
        int Count = 0;
    };
    /// A point of the grid is named by the tile whose bottom left corner it is.
    using Points = OrderedMap<Tile, GridPoint>;

    Points FindCorners(const Layout& layout) const;
    static void Inset(Points& corners, float inset);
    bool IsEdge(Tile from, Tile to) const;

    OrderedSet<Tile> _island;
};

} // namespace Game::CoreKernel::TintroveCore
