#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// Registers the puzzle's records, settings and rules.
class FeatureSetup final : public Installer {
    ENGINE_TYPE(FeatureSetup, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Game::CoreKernel::TintroveCore
