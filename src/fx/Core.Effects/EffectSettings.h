#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Core::Effects {

/// The effects that can be played by key.
class EffectSettings final : public Asset, public IEffectsProvider {
    ENGINE_TYPE(EffectSettings, Asset)

    void Describe(Fields& field) override { field("_effects", _effects); }
    const std::vector<std::shared_ptr<IEffectData>>& Effects() const override { return _effects; }

private:
    std::vector<std::shared_ptr<IEffectData>> _effects;
};

} // namespace Core::Effects
