#pragma once

#include "engine/scene/RectTransform.h"
#include "interfaces/Core.Interface.UI/IUIComponent.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Core::UI {

/// Where screens come from and where they go: the current scene's pool.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    /// Null between scenes, and for a layer that the scene does not have.
    virtual RectTransform* GetCanvasTransform(UILayer layer) const = 0;

    /// Makes a component that is an `ISingleInstance` the answer to every request for its class.
    virtual void Register(IUIComponent& component) = 0;
    virtual void Unregister(IUIComponent& component) = 0;

    /// An inactive, injected instance on top of its layer. It never fails: it logs, and gives none.
    template <class T>
    Task<Ref<T>> CreateUI(std::string address, UILayer layer, CancellationToken token = {}) {
        return Narrow<T>(CreateUI(Contract::Of<T>(), std::move(address), layer, std::move(token)));
    }
    virtual Task<Ref<IUIComponent>> CreateUI(Contract wanted, std::string address, UILayer layer,
                                             CancellationToken token) = 0;
    virtual void RemoveUI(Ref<IUIComponent> component) = 0;

private:
    template <class T>
    static Task<Ref<T>> Narrow(Task<Ref<IUIComponent>> creation) {
        co_return (co_await creation).template As<T>();
    }
};

} // namespace Core::UI
