/*
 * Splits the saga's setup into a project part, which also registers the types, and a part that
 * lasts as long as the map's scene.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Saga {

class SagaProjectInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

/// For the map's scene.
class SagaInstaller final : public Installer {
    ENGINE_TYPE(SagaInstaller, Installer)

    void Install(Container& container) override;
};

} // namespace Game::Saga
