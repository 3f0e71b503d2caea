#pragma once

#include "interfaces/Core.Interface.UI/IUIComponent.h"
#include "ui/Core.UI/UIBase.h"

namespace Core::UI {

/// A screen that shows and hides in two steps each; its entity is switched on or off between the two. Starting one
/// sequence cancels the token of the other, and a step must then end promptly.
class StagedComponent : public UIBase, public virtual IUIComponent {
    ENGINE_TYPE(StagedComponent, UIBase)

protected:
    virtual Task<> ShowInitiation(CancellationToken) { return {}; }
    virtual Task<> ShowCompletion(CancellationToken) { return {}; }
    virtual Task<> HideInitiation(CancellationToken) { return {}; }
    virtual Task<> HideCompletion(CancellationToken) { return {}; }

    Task<> RunShowSteps(CancellationToken token);
    Task<> RunHideSteps(CancellationToken token);

private:
    void SetActive(bool active);
};

/// A screen without a model, such as the HUD. A show during its hide brings it back.
class UIComponent : public StagedComponent {
    ENGINE_TYPE(UIComponent, StagedComponent)

    Task<> Show() final;
    Task<> Hide() final;

private:
    CancellationSource _sequence;
};

/// Marks a class of which the UI manager hands out the one registered instance.
class ISingleInstance {
public:
    virtual ~ISingleInstance() = default;
};

} // namespace Core::UI
