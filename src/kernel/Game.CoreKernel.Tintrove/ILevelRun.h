#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// What the board, which the `GameplayManager` drives, knows of it in return.
class ILevelRun {
public:
    virtual ~ILevelRun() = default;

    /// Cancelled when the level is left.
    virtual CancellationToken GetCancellationToken() const = 0;
};

} // namespace Game::CoreKernel::TintroveCore
