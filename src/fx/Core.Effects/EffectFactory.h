#pragma once

#include "interfaces/Core.Interface.Effects/IEffect.h"

namespace Core::Effects {

class IEffectFactory {
public:
    virtual ~IEffectFactory() = default;

    /// Throws for a description of no known kind.
    virtual std::shared_ptr<IEffect> Build(const std::shared_ptr<IEffectData>& data) = 0;
};

class EffectFactory final : public Object, public IEffectFactory {
public:
    std::shared_ptr<IEffect> Build(const std::shared_ptr<IEffectData>& data) override;
};

} // namespace Core::Effects
