#pragma once

#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Game::Saga {

class ViewConfig final : public Asset {
    ENGINE_TYPE(ViewConfig, Asset)

    void Describe(Fields& field) override {
        field("_sagaViewTemplate", SagaViewTemplate);
        field("_upgradeEffect", UpgradeEffect).Polymorphic();
    }

    TemplateReference SagaViewTemplate;
    /// Played on a building as it changes state.
    std::shared_ptr<Effects::IEffectData> UpgradeEffect;
};

} // namespace Game::Saga
