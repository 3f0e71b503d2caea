#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"

namespace Game::CoreKernel::TintroveCore {

/// Its exit takes blocks of any colour.
class FreeExitFeatureModel final : public FeatureModel<FreeExitFeatureData, IFeatureExit> {
    ENGINE_TYPE(FreeExitFeatureModel, Object)

    using FeatureModel::FeatureModel;
};

} // namespace Game::CoreKernel::TintroveCore
