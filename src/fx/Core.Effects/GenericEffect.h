#pragma once

#include "fx/Core.Effects/Effect.h"

namespace Core::Effects {

/// Shows a `GenericEffectView`, which first gets its description. All such effects have the empty key.
class GenericEffect final : public Effect {
public:
    explicit GenericEffect(std::shared_ptr<GenericEffectData> data) : Effect({}), _data(std::move(data)) {}

    const std::shared_ptr<GenericEffectData>& Data() const { return _data; }

    /// Not supported: throws.
    IEffect& SetTarget(const EffectTarget& target) override;

protected:
    Task<> OnPlay(EffectTarget target, CancellationToken token) override;
    void OnPlayEnded() override { DespawnView(); }

private:
    std::shared_ptr<GenericEffectData> _data;
};

} // namespace Core::Effects
