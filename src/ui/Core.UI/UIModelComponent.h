#pragma once

#include "ui/Core.UI/UIComponent.h"
#include "ui/Core.UI/UIModel.h"

namespace Core::UI {

/// A screen that shows a model, and signals the model's stages as it goes. Instances are pooled: `OnInitialize` finds
/// whatever the last showing left behind. Screens derive from `UIComponentOf`.
class UIModelComponent : public StagedComponent {
    ENGINE_TYPE(UIModelComponent, StagedComponent)

    /// Never fails: it logs, and destroys the model.
    Task<> Initialize(std::shared_ptr<UIModel> model);
    Task<> Show() final;
    /// A hide before the show has begun destroys the model; so does a show during the hide.
    Task<> Hide() final;

    bool HasModel() const { return _model != nullptr; }
    bool IsHiding() const { return _hideCancellation.has_value(); }

protected:
    /// Fills the view from the model. The entity is still inactive.
    virtual Task<> OnInitialize() { return {}; }
    /// The showing is over, however it ended, and the instance is about to go back to the pool.
    virtual void OnReleased() {}
    virtual void OnDestroyed() {}

    const std::shared_ptr<UIModel>& UntypedModel() const { return _model; }

private:
    friend class UIController;

    virtual bool Accepts(const UIModel& model) const = 0;

    void OnDestroy() final;
    void Abandon(std::shared_ptr<UIModel> model);
    /// By the time a sequence ends, the instance may be showing another model.
    void Forget(const UIModel& model);

    std::shared_ptr<UIModel> _model;
    CancellationSource _showCancellation;
    std::optional<CancellationSource> _hideCancellation;
};

/// What a controller asks of the template when it shows a model as a `TModel`.
template <class TModel>
class IViewOf {
public:
    virtual ~IViewOf() = default;
};

template <class TModel, class Base = UIModelComponent>
class UIComponentOf : public Base, public IViewOf<TModel> {
protected:
    /// Throws outside a showing.
    TModel& Model() const { return static_cast<TModel&>(Require(this->UntypedModel())); }
    /// For a flow that may outlast the showing. Null outside one.
    std::shared_ptr<TModel> SharedModel() const { return std::static_pointer_cast<TModel>(this->UntypedModel()); }

private:
    bool Accepts(const UIModel& model) const final { return Is<TModel>(model); }
};

} // namespace Core::UI
