/*
 * Spawns screens from an asset pool onto the canvas of the wanted layer, checks their type and
 * injects them. On injection the pool installs itself in `UIManager`, which sends its requests
 * here. A spawned screen is handed over inactive, and one that fails a check goes back to the
 * asset pool.
 */
#include "ui/Core.UI/UIPool.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentBinding.h"
#include "engine/scene/SceneContext.h"
#include "ui/Core.UI/UIManager.h"

namespace Core::UI {

void UICanvas::Describe(Fields& field) {
    field("_canvas", _canvas);
}

void UICanvas::Inject(Injector& in) {
    in(_cameraUI, "CameraUI");
    in(_cameraGameplay, "CameraGameplay");
}

void UICanvas::OnInjected() {
    Canvas& canvas = _canvas ? *_canvas : Require(Owner().GetComponent<Canvas>());
    // The entity's layer number is read as a `UILayer`. Only the gameplay layer gets the gameplay
    // camera.
    canvas.SetCamera(Owner().Layer() == static_cast<int>(UILayer::Gameplay) ? _cameraGameplay : _cameraUI);
    canvas.SetPlaneDistance(0);
}

void UIPool::Describe(Fields& field) {
    field("_canvases", _canvases);
}

void UIPool::Inject(Injector& in) {
    in(_container);
    in(_manager);
}

void UIPool::OnInjected() {
    _manager->_pool = this;
}

// Empty entries are skipped, and the first canvas on the layer wins.
Entity* UIPool::GetCanvas(UILayer layer) const {
    for (const Ref<UICanvas>& canvas : _canvases) {
        if (canvas && canvas->Owner().Layer() == static_cast<int>(layer)) {
            return &canvas->Owner();
        }
    }
    return nullptr;
}

Task<Ref<IUIComponent>> UIPool::Spawn(Contract wanted, std::string address, UILayer layer, CancellationToken token) {
    // Destroying the pool cancels a spawn just as the caller's token does.
    const auto linked = CancellationSource::Linked({token, DestroyToken()});
    linked.Token().ThrowIfCancelled();
    Entity* parent = GetCanvas(layer);
    // `UILayer::None` may go without a parent; for other layers a missing canvas is an error.
    if (!parent && layer != UILayer::None) {
        throw StateError("Pool spawn: {0} Canvas is NULL!", EnumName(layer));
    }

    const Ref<Entity> instance =
        Assets::Locate(address) ? co_await _pool->Spawn(address, parent, linked.Token()) : nullptr;
    // Cancellation is checked first, so that an abandoned load is not reported as a missing
    // template.
    if (!instance) {
        linked.Token().ThrowIfCancelled();
        throw StateError("Pool spawn: {} is NULL!", address);
    }
    // From here on any exception, be it cancellation, a wrong type or a failed injection, returns
    // the instance to the pool. Only success dismisses the guard.
    Finally giveBack([&] { AssetPool::Despawn(instance.Get()); });
    linked.Token().ThrowIfCancelled();
    IUIComponent& component = Prepare(*instance, wanted, address);
    giveBack.Dismiss();
    co_return component;
}

IUIComponent& UIPool::Prepare(Entity& instance, const Contract& wanted, std::string_view address) const {
    auto* component = instance.GetComponent<IUIComponent>();
    if (!component || !wanted.Accepts(*AsObject(component))) {
        throw StateError("UI <{0}> not found on path: {1}", wanted.Label, address);
    }
    // Injection sets the container and `OnDestroy` clears it.
    if (!_container) {
        throw StateError("The pool has no container to inject <{0}> of {1} with", wanted.Label, address);
    }
    // Comes before injection, so that dependencies arrive while the screen is off view. Reused
    // instances are injected again too, and nothing here reactivates them.
    instance.SetActive(false);
    InjectTree(*_container, instance);
    if (const auto* binding = instance.GetComponent<ComponentBinding>()) {
        binding->Bind(*_container);
    }
    return *component;
}

void UIPool::OnDestroy() {
    _pool->Destroy();
    _container = nullptr;
}

} // namespace Core::UI
