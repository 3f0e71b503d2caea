/*
 * Answers countdown requirements by finding the running model whose reference equals the required
 * one.
 */
#include "liveops/Game.LoadableContent/LCRequirements.h"

namespace Game::LoadableContent {

LCRequirements::LCRequirements() {
    Handle<RequirementCountdownLC>([this](const auto& requirement) { return CountdownOf(requirement.LCReference); });
}

std::int64_t LCRequirements::CountdownOf(const LCReference& pack) const {
    const auto model = _manager->GetModel<ILCModel>([&](const ILCModel& each) { return each.Reference() == pack; });
    // Without a model, a test for at most 3600 seconds left fails, and one for at least 3600
    // passes.
    return model ? dynamic_cast<IContentModel&>(*model).Countdown() : INT64_MAX;
}

} // namespace Game::LoadableContent
