/*
 * Builds only for the completion object of a level that has a safe.
 */
#include "kernel/Game.CoreKernel.Tintrove/Processes/LevelCompleteProcess.h"

namespace Game::CoreKernel::TintroveCore {

bool LevelCompleteProcessBuilder::PrepareForBuild(ILevelObject& levelObject) {
    if (!dynamic_cast<LevelCompleteModel*>(&levelObject)) {
        return false;
    }
    // The search stops at the first hit, so _safeModel keeps the safe of the earliest layer that
    // has one.
    return std::ranges::any_of(Level().Layers(), [&](const auto& layer) {
        _safeModel = layer->TryGetSafe();
        return _safeModel != nullptr;
    });
}

} // namespace Game::CoreKernel::TintroveCore
