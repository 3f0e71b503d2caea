/*
 * Builds the fixed parts of the field: a floor piece for each cell, four colliders around the
 * edge, and fences around the obstacles, with colliders if asked for. The public builds do not
 * depend on each other: each starts with fresh named containers and fills them at positions taken
 * from the level's layout. For obstacles, ObstacleOutline works out the geometry of an island and
 * CreateFence turns its corners and lines into sorted views. Floor and fence pieces go through
 * Place, which scales them by the level's size modifier.
 */
#include "board/Game.CoreKernel.Tintrove/Field/FieldBuilder.h"

#include "board/Game.CoreKernel.Tintrove/Views/ObstacleViews.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/Core.Common/CollidersUtilities.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

Entity& RenewContainer(Entity& parent, std::string name) {
    if (Entity* old = parent.Find(name)) {
        old->SetActive(false);
        old->Destroy();
    }
    return Entity::Create(std::move(name), &parent);
}

} // namespace

void FieldBuilder::BuildFloor() const {
    Entity& container = RenewContainer(_levelView.FieldRoot(), "FieldBack");
    for (const Tile& cell : _level.AllCells()) {
        Place(_creator.CreateCellBack(), container, _level.GetLayout().TileToPixel(cell));
    }
}

void FieldBuilder::BuildWalls() const {
    constexpr float Headroom = 0.1f;
    Entity& container = RenewContainer(_levelView.FieldRoot(), "Colliders");
    // Two opposite corners are enough, as the other two points of the rectangle are made from
    // their coordinates.
    const auto build = [&](std::string name, Vec2 from, Vec2 to, Vec2 offset = {}) {
        BoxCollider& wall = Require(
            CollidersUtilities::CreateColliderFromPoints(container, {from, {from.x, to.y}, to, {to.x, from.y}}));
        wall.SetOffset(offset);
        wall.Owner().SetName(std::move(name));
    };
    const Rect& field = _levelView.FieldRect();
    // The outer bounds are one layout size beyond the field, so neighbouring walls overlap at the
    // corners and leave no gap. With a field from (0,0) to (6,8) and a size of 1, the left wall
    // covers x -1 to 0 and y -1 to 9.
    const Vec2 min = field.Min() - _level.GetLayout().size;
    const Vec2 max = field.Max() + _level.GetLayout().size;
    build("TopCollider", {min.x, field.Max().y}, max, {0, Headroom});
    build("BottomCollider", min, {max.x, field.y});
    build("LeftCollider", min, {field.x, max.y});
    build("RightCollider", {field.Max().x, min.y}, max);
}

void FieldBuilder::BuildObstacles(bool solid) const {
    Entity& fences = RenewContainer(_levelView.FieldRoot(), "Obstacles");
    // Both containers are renewed even when `solid` is false, so colliders from an earlier solid
    // build do not stay behind.
    Entity& colliders = RenewContainer(_levelView.Root(), "ObstaclesColliders");
    const OrderedSet<Tile>& obstacles = _level.Layer().Obstacles();
    std::unordered_set<Tile> fenced;
    for (const Tile& tile : _level.AllCells()) {
        if (!obstacles.contains(tile)) {
            continue;
        }
        if (solid) {
            CreateObstacleCollider(tile, colliders);
        }
        // Colliders are made per tile but fences per island. The first tile met of an island marks
        // all of it as fenced, so its other tiles add no second fence.
        if (!fenced.contains(tile)) {
            const OrderedSet<Tile> island = ObstacleOutline::FindIsland(obstacles, tile);
            fenced.insert(island.begin(), island.end());
            CreateFence({island, _level.GetLayout(), _config.ObstaclesInset * _level.SizeModifier()}, fences);
        }
    }
}

void FieldBuilder::CreateObstacleCollider(Tile tile, Entity& parent) const {
    const float scale = _level.SizeModifier() * LevelModel::SCALE;
    Entity& obstacle = Require(_config.ObstacleCollider).Instantiate(&parent);
    obstacle.SetPosition(_level.GetLayout().TileToPixel(tile));
    obstacle.SetLocalScale(scale);
    // The radius takes the same factor as the obstacle's own scale, so the rounding keeps its
    // proportion at each level size.
    Require(obstacle.GetComponent<BoxCollider>()).SetEdgeRadius(_config.ColliderEdgeRadius * scale);
}

void FieldBuilder::CreateFence(const ObstacleOutline& outline, Entity& parent) const {
    for (const auto& corner : outline.Corners) {
        // A post above the centre of its owner is sorted behind that tile, and one below it in
        // front.
        const bool behind = corner.Position.y > _level.GetLayout().TileToPixel(corner.Owner).y;
        Entity& post = Place(_creator.CreateObstacleCorner(), parent, corner.Position);
        Require(post.GetComponent<ObstacleCornerView>()).UpdateSorting(corner.Owner, behind ? -1 : 1);
    }
    for (const auto& line : outline.Lines) {
        Entity& wall =
            line.IsVertical ? _creator.CreateObstacleVerticalLine() : _creator.CreateObstacleHorizontalLine();
        auto& view = Require(Place(wall, parent, line.From).GetComponent<ObstacleLineView>());
        // Place has already scaled the wall by the size modifier, so the length is divided by it.
        // Posts 3 units apart at a modifier of 0.5 need a length of 6, which the scale brings back
        // to 3.
        const float length = glm::distance(line.From, line.To) / _level.SizeModifier();
        view.UpdateSorting(line.Owner, line.IsVertical ? 1 : -1);
        line.IsVertical ? view.UpdateHeight(length) : view.UpdateWidth(length);
    }
}

Entity& FieldBuilder::Place(Entity& piece, Entity& parent, Vec2 position) const {
    piece.SetParent(&parent);
    piece.SetPosition(position);
    piece.SetLocalScale(_level.SizeModifier());
    return piece;
}

} // namespace Game::CoreKernel::TintroveCore
