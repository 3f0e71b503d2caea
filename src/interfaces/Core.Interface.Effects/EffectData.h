#pragma once

#include "foundation/Core.Common/AssetReference.h"

namespace Core::Effects {

/// Describes an effect.
class IEffectData {
public:
    virtual ~IEffectData() = default;

    /// 0 for none.
    virtual int Key() const = 0;
    virtual TemplateReference GetAsset() const = 0;
};

class IEffectsProvider {
public:
    virtual ~IEffectsProvider() = default;
    virtual const std::vector<std::shared_ptr<IEffectData>>& Effects() const = 0;
};

/// Decides how long a shown view stays.
class IEffectLifecycle {
public:
    virtual ~IEffectLifecycle() = default;

    /// Ends when the view's time is over.
    virtual Task<> Observe(CancellationToken token) = 0;
};

/// Base of the descriptions that assets hold.
class EffectData : public Object, public IEffectData {
    ENGINE_TYPE(EffectData, Object)

    void Describe(Fields& field) override;

    int Key() const override { return _key; }
    TemplateReference GetAsset() const override { return _asset; }

protected:
    EffectData() = default;

private:
    int _key = 0;
    TemplateReference _asset;
};

class SimpleEffectData final : public EffectData {
    ENGINE_TYPE(SimpleEffectData, EffectData)
};

class TrailEffectData final : public EffectData {
    ENGINE_TYPE(TrailEffectData, EffectData)

    void Describe(Fields& field) override;

    /// Seconds that the particles get to run out.
    float CompleteDuration() const { return _completeDuration; }

private:
    float _completeDuration = 0;
};

/// A description made in code. Derive from it to hand the view more.
class GenericEffectData : public Object, public IEffectData {
public:
    GenericEffectData(std::string templateGuid, std::shared_ptr<IEffectLifecycle> lifecycle)
        : TemplateGuid(std::move(templateGuid)), Lifecycle(std::move(lifecycle)) {}

    int Key() const override { return 0; }
    TemplateReference GetAsset() const override { return TemplateReference(TemplateGuid); }

    const std::string TemplateGuid;
    const std::shared_ptr<IEffectLifecycle> Lifecycle;
};

} // namespace Core::Effects
