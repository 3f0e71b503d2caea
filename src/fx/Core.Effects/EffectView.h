#pragma once

#include "engine/particles/ParticleSystem.h"
#include "fx/Core.Effects/Follower.h"
#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Core::Effects {

/// The component on the root of an effect's template. It finds the followers on and below it by itself.
class BaseEffectView : public Component {
    ENGINE_TYPE(BaseEffectView, Component)

    void Describe(Fields& field) override;

    /// Whether it belongs under the canvas of its layer.
    virtual bool CanvasEffect() const = 0;
    virtual std::shared_ptr<IEffectLifecycle> Lifecycle() const { return _lifecycle; }
    /// Whether the lifecycle, or the followers, come from outside the template.
    virtual bool NonePredefineLifecycle() const { return false; }
    virtual bool NonePredefineFollowers() const { return false; }

    std::shared_ptr<IEffectLifecycle> Play(const EffectTarget& target);
    void SetTarget(const EffectTarget& target);

protected:
    virtual void OnPlay() {}

private:
    std::shared_ptr<IEffectLifecycle> _lifecycle;
};

class EffectView : public BaseEffectView {
    ENGINE_TYPE(EffectView, BaseEffectView)

    bool CanvasEffect() const override { return false; }
};

class TrailEffectView final : public EffectView {
    ENGINE_TYPE(TrailEffectView, EffectView)

    void Describe(Fields& field) override;

    /// Stops emitting; live particles run out.
    void Stop() { _particleSystem->Stop(); }

protected:
    void OnPlay() override { _particleSystem->Play(); }

private:
    Ref<ParticleSystem> _particleSystem;
};

/// The view of a description that is made in code, which also gives it its lifecycle.
class GenericEffectView : public BaseEffectView {
    ENGINE_TYPE(GenericEffectView, BaseEffectView)

    bool CanvasEffect() const override { return true; }
    std::shared_ptr<IEffectLifecycle> Lifecycle() const override { return Require(_effectData).Lifecycle; }
    bool NonePredefineLifecycle() const override { return true; }

    Task<> Initialize(std::shared_ptr<GenericEffectData> data, CancellationToken token);
    const std::shared_ptr<GenericEffectData>& GetEffectData() const { return _effectData; }

protected:
    /// Runs while the instance is inactive.
    virtual Task<> OnInitialize(CancellationToken token) = 0;

private:
    std::shared_ptr<GenericEffectData> _effectData;
};

template <class T>
class GenericEffectViewOf : public GenericEffectView {
public:
    /// Null for a description of another kind.
    std::shared_ptr<T> GetEffectData() const {
        return std::dynamic_pointer_cast<T>(GenericEffectView::GetEffectData());
    }
};

} // namespace Core::Effects
