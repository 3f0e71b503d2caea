/*
 * Declares the manager that creates and removes screens. Its pool is not passed in: `UIPool` sets
 * it when injected, and `Stop` clears it.
 */
#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::UI {

class UIPool;

class UIManager final : public Object, public IUIManager, public IGameStateContainer {
    ENGINE_TYPE(UIManager, Object)

    using IUIManager::CreateUI;

    RectTransform* GetCanvasTransform(UILayer layer) const override;
    void Register(IUIComponent& component) override;
    void Unregister(IUIComponent& component) override;
    Task<Ref<IUIComponent>> CreateUI(Contract wanted, std::string address, UILayer layer,
                                     CancellationToken token) override;
    void RemoveUI(Ref<IUIComponent> component) override;
    // From here on a registered single instance can still be returned, but no new screen is
    // created until another pool is injected.
    void Stop() override { _pool = nullptr; }

private:
    // Lets the pool set `_pool` from its `OnInjected`.
    friend class UIPool;

    std::unordered_map<std::type_index, Ref<IUIComponent>> _singletons;
    Ref<UIPool> _pool;
};

} // namespace Core::UI
