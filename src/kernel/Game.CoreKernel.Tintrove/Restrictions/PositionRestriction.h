/*
 * Pairs a request about a cell with a restriction that lets one cell through. Both keep their own
 * constant copy of the tile.
 */
#pragma once

#include "kernel/Game.CoreKernel.Restrictions/IRestrictionsController.h"
#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

/// A request about a cell.
struct PositionRestrictionModel final : IRestrictionModel {
    explicit PositionRestrictionModel(Tile position) : Position(position) {}

    const Tile Position;
};

/// Allows requests about this cell, and nothing else.
struct PositionRestriction final : IRestriction {
    explicit PositionRestriction(Tile position) : Position(position) {}

    bool IsAvailable(const IGraphDataContext&, const IRestrictionModel& model) const override {
        const auto* request = dynamic_cast<const PositionRestrictionModel*>(&model);
        // A request of another class casts to null and is refused; otherwise the tiles are
        // compared by value.
        return request && request->Position == Position;
    }

    const Tile Position;
};

} // namespace Game::CoreKernel::TintroveCore
