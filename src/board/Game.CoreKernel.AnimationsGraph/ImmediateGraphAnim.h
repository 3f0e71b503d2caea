#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"

namespace Game::CoreKernel {

/// An animation that is over as soon as it begins.
class ImmediateGraphAnim : public GraphAnim {
    ENGINE_TYPE(ImmediateGraphAnim, GraphAnim)

protected:
    Routine Play() override {
        CompleteImmediately();
        return {};
    }
};

} // namespace Game::CoreKernel
