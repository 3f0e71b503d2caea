/*
 * Creates booster objects from their parameters and tells which blocks a booster may take. The
 * parameters name the model class, and the created model carries a copy of the whole info.
 */
#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"

#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

std::shared_ptr<BaseTrickObjectModel> BaseTrickObjectModel::Create(const Tricks::TrickInfo& info) {
    if (!info.TrickParams) {
        return nullptr;
    }
    auto model = std::dynamic_pointer_cast<BaseTrickObjectModel>(info.TrickParams->Type().Create());
    if (model) {
        model->_info = info;
    }
    return model;
}

bool BaseTrickObjectModel::ResistsBoosters(const BlockModel& block) {
    return block.HasFeature<ITrickDestroyBlocker>();
}

bool BaseTrickObjectModel::CanTake(const BlockModel& block) const {
    return !Is<SafeModel>(block) && !ResistsBoosters(block);
}

bool HoverModel::CanTake(const BlockModel& block) const {
    // The base test rules out a safe, which Takes does not look at.
    return BaseTrickObjectModel::CanTake(block) && Takes(block);
}

// Needs no HoverModel, so HoverDataProcess can ask it about the layer's blocks of the matching
// skin.
bool HoverModel::Takes(const BlockModel& block) {
    return !ResistsBoosters(block) && !block.HasFeature<FreezeFeatureModel>();
}

const TimerTrickParams& TimerTrickParams::Of(const Tricks::TrickInfo& info) {
    return Require(dynamic_cast<const TimerTrickParams*>(info.TrickParams.get()));
}

} // namespace Game::CoreKernel::TintroveCore
