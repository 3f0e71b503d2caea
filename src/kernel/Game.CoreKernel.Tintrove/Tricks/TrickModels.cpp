#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"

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

const TimerTrickParams& TimerTrickParams::Of(const Tricks::TrickInfo& info) {
    return Require(dynamic_cast<const TimerTrickParams*>(info.TrickParams.get()));
}

} // namespace Game::CoreKernel::TintroveCore
