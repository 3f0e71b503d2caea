#pragma once

#include "fx/Core.Effects/Effect.h"
#include "fx/Core.Effects/EffectView.h"

namespace Core::Effects {

/// Shows a template with an `EffectView`, for as long as the view's lifecycle says.
class SimpleEffect : public Effect {
public:
    explicit SimpleEffect(const EffectData& data) : Effect(EffectKeyData(data)) {}

    IEffect& SetTarget(const EffectTarget& target) override;

protected:
    Task<> OnPlay(EffectTarget target, CancellationToken token) override;
    void OnKill() override;
    virtual EffectView* FindView(const Entity& instance) const { return instance.GetComponent<EffectView>(); }

    /// Empty unless it is on screen.
    const Ref<EffectView>& Shown() const { return _shown; }

private:
    Ref<EffectView> _shown;
};

/// A particle trail, which `Complete` leaves where it is to run out.
class TrailEffect final : public SimpleEffect {
public:
    explicit TrailEffect(const TrailEffectData& data)
        : SimpleEffect(data), _completeDuration(data.CompleteDuration()) {}

protected:
    Task<> OnComplete() override;
    EffectView* FindView(const Entity& instance) const override;

private:
    float _completeDuration;
};

} // namespace Core::Effects
