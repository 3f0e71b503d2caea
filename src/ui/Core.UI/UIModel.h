#pragma once

#include "interfaces/Core.Interface.UI/IUILifecycle.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Core::UI {

/// Describes one showing of a screen, and lets anyone follow it. It is injected when its turn comes.
class UIModel : public Object, public IUILifecycle {
    ENGINE_TYPE(UIModel, Object)

    UIModel(const UIModel&) = delete;

    const std::string& TemplateAddress() const { return _templateAddress; }
    UILayer Layer() const { return _layer; }
    void SetLayer(UILayer layer) { _layer = layer; }
    /// Cancelled by `Destroy`, unless the screen had hidden by then.
    CancellationToken Token() const { return _cancellation.Token(); }

    Task<> ShowInitiation() const final { return _showInitiation.GetTask(); }
    Task<> ShowCompletion() const final { return _showCompletion.GetTask(); }
    Task<> HideInitiation() const final { return _hideInitiation.GetTask(); }
    Task<> HideCompletion() const final { return _hideCompletion.GetTask(); }

    /// Calls the showing off, at any time: the pending stages are cancelled, and the screen goes without a hide.
    void Destroy();

protected:
    explicit UIModel(std::string templateAddress, UILayer layer = UILayer::UI);

    /// After the hide, and after every `Destroy`; so it may run more than once.
    virtual void OnDispose() {}
    /// For a showing that turns out to need no screen: all four stages succeed.
    void SkipStages();

private:
    friend class UIModelComponent;

    void Release();

    CancellationSource _cancellation;
    CancellationRegistration _stagesCancellation;
    CompletionSource<> _showInitiation;
    CompletionSource<> _showCompletion;
    CompletionSource<> _hideInitiation;
    CompletionSource<> _hideCompletion;
    std::string _templateAddress;
    UILayer _layer;
    bool _disposed = false;
};

} // namespace Core::UI
