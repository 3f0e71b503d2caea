#pragma once

#include "board/Game.CoreKernel.Tintrove/Field/ObstacleOutline.h"
#include "board/Game.CoreKernel.Tintrove/ViewCreator.h"

namespace Game::CoreKernel::TintroveCore {

/// Builds what never moves on the field. Each call replaces what the last one of its kind built.
class FieldBuilder {
public:
    FieldBuilder(const LevelModel& level, LevelView& levelView, ViewCreator& creator, const ViewConfig& config)
        : _level(level), _levelView(levelView), _creator(creator), _config(config) {}

    void BuildFloor() const;
    /// One cell thick, around the field.
    void BuildWalls() const;
    void BuildObstacles(bool solid) const;

private:
    void CreateObstacleCollider(Tile tile, Entity& parent) const;
    void CreateFence(const ObstacleOutline& outline, Entity& parent) const;
    Entity& Place(Entity& piece, Entity& parent, Vec2 position) const;

    const LevelModel& _level;
    LevelView& _levelView;
    ViewCreator& _creator;
    const ViewConfig& _config;
};

} // namespace Game::CoreKernel::TintroveCore
