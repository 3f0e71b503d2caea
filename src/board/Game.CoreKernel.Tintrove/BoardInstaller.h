#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// Registers what the board's templates and settings name. The level's scene binds the services.
class BoardInstaller final : public Installer {
    ENGINE_TYPE(BoardInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Game::CoreKernel::TintroveCore
