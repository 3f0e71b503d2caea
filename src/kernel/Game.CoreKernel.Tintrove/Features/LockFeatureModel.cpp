/*
 * Sets a lock's total and its charges to the layer's key count; without keys, the lock is
 * inactive.
 */
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/LayerModel.h"

namespace Game::CoreKernel::TintroveCore {

void LockFeatureModel::Initialize(const LayerModel& layer) {
    _total = _charges = int(layer.GetFeatures<KeyFeatureModel>().size());
}

} // namespace Game::CoreKernel::TintroveCore
