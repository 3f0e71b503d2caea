/*
 * Pairs a block selection request with a restriction that lets one block through. Both share
 * ownership of their block, so it lives at least as long as they do.
 */
#pragma once

#include "kernel/Game.CoreKernel.Restrictions/IRestrictionsController.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

/// A request to select a block.
struct BlockRestrictionModel final : IRestrictionModel {
    explicit BlockRestrictionModel(std::shared_ptr<BlockModel> block) : Block(std::move(block)) {}

    const std::shared_ptr<BlockModel> Block;
};

/// Allows this very block, and nothing else.
struct BlockRestriction final : IRestriction {
    explicit BlockRestriction(std::shared_ptr<BlockModel> block) : Block(std::move(block)) {}

    bool IsAvailable(const IGraphDataContext&, const IRestrictionModel& model) const override {
        const auto* request = dynamic_cast<const BlockRestrictionModel*>(&model);
        // Compares pointers, so a copy of the block is refused, as is a request of another class,
        // for which the cast gives null.
        return request && request->Block == Block;
    }

    const std::shared_ptr<BlockModel> Block;
};

} // namespace Game::CoreKernel::TintroveCore
