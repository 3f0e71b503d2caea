#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Tricks {

/// The project's share of the boosters: the classes that assets and saves name.
class TricksTypesInstaller final : public Installer {
    ENGINE_TYPE(TricksTypesInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

/// For the level's scene, so that no level that has ended stays among the consumers.
class TricksInstaller final : public Installer {
    ENGINE_TYPE(TricksInstaller, Installer)

    void Install(Container& container) override;
};

} // namespace Game::Tricks
