#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// Brings the puzzle into the project: its types and rules, and the level catalogue.
class GameplayInstaller final : public Installer {
    ENGINE_TYPE(GameplayInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::CoreKernel::TintroveCore
