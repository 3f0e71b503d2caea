#pragma once

#include "foundation/Core.Common/AssetPool.h"
#include "ui/Core.UI/Modules/UIModuleRoot.h"

namespace Core::UI {

/// Puts modules into the roots of a screen, from a pool of its own. Disabling it takes them all out.
class UIModuleInjector : public Component {
    ENGINE_TYPE(UIModuleInjector, Component)

    using Component::Inject;

    void Describe(Fields& field) override;

    /// A module that the root holds under that instance id is initialised again; otherwise one is added. It never
    /// fails, and gives none for an unknown root, while an equal request is pending, and on any error, which it logs.
    Task<Ref<IUIModule>> Inject(std::shared_ptr<IUIModuleInjection> injection, CancellationToken token = {});
    /// All at once.
    Task<> InjectAll(const Injections& injections);
    /// Takes the module out, or cancels the request if that is pending.
    void Reject(const std::shared_ptr<IUIModuleInjection>& injection);
    /// Pending requests go on.
    void RejectAll();
    /// Lets go of the spare instances, and forgets the pending requests.
    void Clear();

    template <class T>
    std::vector<Ref<T>> Get() const {
        std::vector<Ref<T>> found;
        for (const Ref<UIModuleRoot>& root : _roots) {
            for (const Ref<UIModule>& module : root->Modules()) {
                if (Ref<T> match = module.As<T>()) {
                    found.push_back(std::move(match));
                }
            }
        }
        return found;
    }

protected:
    virtual void OnRejectAll() {}

private:
    struct Pending {
        std::shared_ptr<IUIModuleInjection> injection;
        CancellationSource cancellation;
    };

    void OnCreate() override;
    void OnDisable() override { RejectAll(); }
    void OnDestroy() override { _pool->Destroy(); }

    const Pending* FindPending(const IUIModuleInjection& injection) const;
    Ref<UIModuleRoot> FindRoot(std::string_view id) const;
    /// Injected, but not initialised.
    Task<Ref<UIModule>> Spawn(std::shared_ptr<IUIModuleInjection> injection, Ref<UIModuleRoot> root,
                              CancellationToken token);

    std::vector<Ref<UIModuleRoot>> _roots;
    std::shared_ptr<AssetPool> _pool = std::make_shared<AssetPool>();
    std::vector<Pending> _queue;
};

} // namespace Core::UI
