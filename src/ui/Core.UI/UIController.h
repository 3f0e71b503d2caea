#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"
#include "ui/Core.UI/UIModelComponent.h"

namespace Core::UI {

/// Shows the models of one family, and keeps track of them while they are on screen. Controllers derive from
/// `UIControllerOf`.
class UIController : public Object, public IGameStateContainer {
    ENGINE_TYPE(UIController, Object)

    /// A model, with what the component of its template has to be.
    struct Request {
        template <class TModel>
        explicit Request(std::shared_ptr<TModel> model)
            : Model(std::move(model)), View(Contract::Of<IViewOf<TModel>>()) {}

        std::shared_ptr<UIModel> Model;
        Contract View;
    };

    void Inject(Injector& in) override;
    /// Forgets everything, and hides nothing.
    void Stop() final { _components.clear(); }

    /// Does nothing for a model that is not on screen.
    void Hide(const Ref<UIModel>& model);
    /// `T` is the exact class of a component; the last one shown counts.
    template <class T>
    void Hide() {
        Hide(FindLast(typeid(T)));
    }
    template <class T>
    bool IsOpened() const {
        return bool(FindLast(typeid(T)));
    }
    bool IsAnyOpened() const { return !_components.empty(); }
    /// Whether a model that `spared` does not pass over is on screen, from its creation until it has hidden.
    bool IsAnyOpenedBut(const std::function<bool(const UIModel&)>& spared) const;
    /// The component that shows the model; null while it has none.
    UIModelComponent* ViewOf(const Ref<UIModel>& model) const;
    std::size_t OpenedCount() const { return _components.size(); }

    // By the name of a component's class, such as "MapWindow".
    bool IsShowInitiated(std::string_view name) const { return HasReached(name, &UIModel::ShowInitiation); }
    bool IsShowCompleted(std::string_view name) const { return HasReached(name, &UIModel::ShowCompletion); }
    bool IsHideInitiated(std::string_view name) const { return HasReached(name, &UIModel::HideInitiation); }
    bool IsHideCompleted(std::string_view name) const { return HasReached(name, &UIModel::HideCompletion); }

protected:
    /// Decides when a show happens. By default it injects the model and begins at once.
    virtual void Open(const Request& request);
    /// Creates, initialises and shows the component.
    virtual Task<> ShowInternal(Request request);

    /// Before the component is initialised.
    virtual void ObserveInitiation(UIModel&, UIModelComponent&) {}
    /// However the showing has ended.
    virtual void ObserveCompletion(UIModel&, UIModelComponent&) {}
    virtual void ShowInitiation(UIModel&, UIModelComponent&) {}
    /// Left out when a hide cuts the show short.
    virtual void ShowCompletion(UIModel&, UIModelComponent&) {}
    virtual void HideInitiation(UIModel&, UIModelComponent&) {}
    virtual void HideCompletion(UIModel&, UIModelComponent&) {}

private:
    Task<> Observe(std::shared_ptr<UIModel> model, std::shared_ptr<UIModelComponent> component);
    void EndObservation(UIModel& model, UIModelComponent& component);
    Ref<UIModel> FindLast(std::type_index component) const;
    bool HasReached(std::string_view name, Task<> (UIModel::*stage)() const) const;

    Ref<IUIManager> _uiManager;
    OrderedMap<Ref<UIModel>, Ref<UIModelComponent>> _components;
};

template <class TFamily>
class UIControllerOf : public UIController {
public:
    /// The template's component must be one for exactly `TModel`. Gives the model back, for its stages.
    template <std::derived_from<TFamily> TModel>
    std::shared_ptr<TModel> Show(std::shared_ptr<TModel> model) {
        Open(Request(model));
        return model;
    }

    /// Makes the model as well: `co_await _windows->Show<QuitWindowModel>(source)->HideCompletion();`.
    template <std::derived_from<TFamily> TModel, class... Args>
        requires std::constructible_from<TModel, Args...>
    std::shared_ptr<TModel> Show(Args&&... args) {
        return Show(std::make_shared<TModel>(std::forward<Args>(args)...));
    }
};

} // namespace Core::UI
