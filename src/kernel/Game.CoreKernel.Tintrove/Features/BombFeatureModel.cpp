/*
 * Resets a bomb's record and running countdown together, and wraps the bomb in a fresh explosion
 * for the rules.
 */
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

void BombFeatureModel::SetTimer(int seconds) {
    Data().SetTimer(seconds);
    _remaining = float(seconds);
}

std::shared_ptr<ILevelObject> BombFeatureModel::TimerResult() {
    return std::make_shared<BombExplosionModel>(Share(this));
}

} // namespace Game::CoreKernel::TintroveCore
