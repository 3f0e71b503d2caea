/*
 * Gives the effect a lifecycle of one second and, when its view is initialised, writes the count
 * from its data into the label.
 */
#include "board/Game.CoreKernel.Tintrove/Views/EarnEffect.h"

#include "fx/Core.Effects/EffectLifecycles.h"

namespace Game::CoreKernel::TintroveCore {

EarnEffectData::EarnEffectData(std::string templateGuid, int count)
    : GenericEffectData(std::move(templateGuid), std::make_shared<Effects::TimeDurationLifecycle>(1)), Count(count) {}

void EarnEffectView::Describe(Fields& field) {
    field("_countText", _countText);
    Super::Describe(field);
}

// Nothing here has to wait, so an empty task is returned.
Task<> EarnEffectView::OnInitialize(CancellationToken) {
    _countText->SetText(std::to_string(Require(GetEffectData()).Count));
    return {};
}

} // namespace Game::CoreKernel::TintroveCore
