#pragma once

#include "engine/canvas/Canvas.h"
#include "foundation/Core.Common/AssetPool.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::UI {

class UIManager;

/// Marks the canvas of the `UILayer` that its entity is on, and gives it that layer's camera.
class UICanvas final : public Component {
    ENGINE_TYPE(UICanvas, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnInjected() override;

private:
    Ref<Camera> _cameraUI;
    Ref<Camera> _cameraGameplay;
    /// By default, that of its own entity.
    Ref<Canvas> _canvas;
};

/// Keeps a scene's screens for reuse. Being injected makes it the UI manager's pool.
class UIPool final : public Component {
    ENGINE_TYPE(UIPool, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnInjected() override;

    /// Null when the scene has none for that layer.
    Entity* GetCanvas(UILayer layer) const;
    /// Inactive and injected.
    Task<Ref<IUIComponent>> Spawn(Contract wanted, std::string address, UILayer layer, CancellationToken token);

private:
    void OnDestroy() override;
    IUIComponent& Prepare(Entity& instance, const Contract& wanted, std::string_view address) const;

    Ref<Container> _container;
    Ref<UIManager> _manager;
    std::vector<Ref<UICanvas>> _canvases;
    std::shared_ptr<AssetPool> _pool = std::make_shared<AssetPool>();
};

} // namespace Core::UI
