/*
 * Creates screens on request, reusing a registered single instance where there is one and
 * otherwise spawning from the current `UIPool`. The pool supplies the canvases too, so without it
 * lookups give null and removals do nothing. Failures in creation end here: the caller gets null,
 * not an exception.
 */
#include "ui/Core.UI/UIManager.h"

#include "foundation/Core.Common/AssetPool.h"
#include "ui/Core.UI/UIComponent.h"
#include "ui/Core.UI/UIPool.h"

namespace Core::UI {

RectTransform* UIManager::GetCanvasTransform(UILayer layer) const {
    const Entity* canvas = _pool ? _pool->GetCanvas(layer) : nullptr;
    return canvas ? canvas->FindRect() : nullptr;
}

void UIManager::Register(IUIComponent& component) {
    const Object& object = Require(AsObject(&component));
    if (!Is<ISingleInstance>(object)) {
        return;
    }
    // The key is the component's concrete type. Indexing adds an empty slot for a new type, and an
    // empty slot counts as free; a second instance is logged, and the first stays registered.
    if (Ref<IUIComponent>& instance = _singletons[typeid(component)]) {
        Log::Error("[UI Manager] singleton instance of {0} already exists!", object.GetType().FullName());
    } else {
        instance = component;
    }
}

void UIManager::Unregister(IUIComponent& component) {
    _singletons.erase(typeid(component));
}

Task<Ref<IUIComponent>> UIManager::CreateUI(Contract wanted, std::string address, UILayer layer,
                                            CancellationToken token) {
    // Found by exact type: asking for a base class does not find a registered derived screen. A
    // hit ignores the address and the layer.
    if (const auto single = _singletons.find(wanted.Type); single != _singletons.end() && single->second) {
        co_return single->second;
    }
    try {
        if (!_pool) {
            throw StateError("There is no UI pool to create {} from", address);
        }
        const Ref<IUIComponent> component = co_await _pool->Spawn(wanted, address, layer, token);
        // Moves the screen to the end of its siblings, so that it is drawn over those already on
        // the canvas.
        component.As<Component>()->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
        co_return component;
    } catch (...) {
        // Cancellation yields null as well, but without a log entry.
        Log::UnlessCancelled();
    }
    co_return nullptr;
}

void UIManager::RemoveUI(Ref<IUIComponent> component) {
    if (_pool && component) {
        AssetPool::Despawn(&component.As<Component>()->Owner());
    }
}

} // namespace Core::UI
