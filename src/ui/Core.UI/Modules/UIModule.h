#pragma once

#include "engine/scene/Entity.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"

namespace Core::UI {

/// The component at the root of a module's template. Instances are pooled.
class UIModule : public Component, public IUIModule {
    ENGINE_TYPE(UIModule, Component)

    void Describe(Fields& field) override;

    const std::string& InstanceID() const final { return _instanceID; }
    int Order() const { return _order; }
    const std::string& AssetKey() const { return _assetKey; }
    /// The key under which a module that was placed by hand joins the pool.
    std::string RuntimeKey() const;

protected:
    /// On every injection. The token is cancelled by the next one, and by destruction.
    virtual Task<> OnInitialize(CancellationToken) { return {}; }
    virtual void OnDestroyed() {}

    CancellationToken DestroyCancellationToken() const { return _cancellation.Token(); }
    const std::shared_ptr<IUIModuleInjection>& UntypedInjection() const { return _injection; }

private:
    friend class UIModuleInjector;

    virtual bool Accepts(const IUIModuleInjection&) const { return true; }

    Task<> Initialize(std::shared_ptr<IUIModuleInjection> injection, const CancellationToken& token);
    void OnDestroy() final;

    std::string _assetKey;
    std::string _instanceID;
    int _order = 0;
    std::shared_ptr<IUIModuleInjection> _injection;
    CancellationSource _cancellation;
};

template <class TInjection, class Base = UIModule>
class UIModuleOf : public Base {
protected:
    /// Throws before the first injection.
    TInjection& Injection() const { return dynamic_cast<TInjection&>(Require(this->UntypedInjection())); }

private:
    bool Accepts(const IUIModuleInjection& injection) const final {
        return dynamic_cast<const TInjection*>(&injection) != nullptr;
    }
};

} // namespace Core::UI
