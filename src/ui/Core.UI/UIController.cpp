/*
 * Carries a model from request to screen and lists it in `_components` until its hide has ended or
 * a stage has failed. ShowInternal creates the component and drives Initialize and Show, while
 * Observe, running beside it, awaits the model's stages in order and calls the matching hooks.
 * EndObservation then drops the entry and gives the component back.
 */
#include "ui/Core.UI/UIController.h"

#include "foundation/Core.Common/ContainerContext.h"

namespace Core::UI {

void UIController::Inject(Injector& in) {
    in(_uiManager);
}

// Only starts the hide; the entry stays in `_components` until EndObservation.
void UIController::Hide(const Ref<UIModel>& model) {
    if (const Ref<UIModelComponent>* component = _components.Find(model); component && *component) {
        (*component)->Hide().Forget();
    }
}

bool UIController::IsAnyOpenedBut(const std::function<bool(const UIModel&)>& spared) const {
    return std::ranges::any_of(_components, [&](const auto& entry) {
        const UIModel* model = entry.first.Get();
        return model && !spared(*model);
    });
}

UIModelComponent* UIController::ViewOf(const Ref<UIModel>& model) const {
    const Ref<UIModelComponent>* component = _components.Find(model);
    return component ? component->Get() : nullptr;
}

void UIController::Open(const Request& request) {
    ContainerContext::Instance().Inject(Require(request.Model));
    ShowInternal(request).Forget();
}

Task<> UIController::ShowInternal(Request request) {
    const std::shared_ptr<UIModel>& model = request.Model;
    if (_components.contains(model)) {
        throw StateError("The model of {} is on screen already", model->TemplateAddress());
    }
    const auto created =
        co_await _uiManager->CreateUI(request.View, model->TemplateAddress(), model->Layer(), model->Token());
    const auto component = created.As<UIModelComponent>().Lock();
    // Observe will not run for this model, so nothing later would end it.
    if (!component) {
        model->Destroy();
        co_return;
    }
    Observe(model, component).Forget();
    // Once the model is destroyed, the instance is back in the pool and may be someone else's.
    if (!model->Token().IsCancelled()) {
        co_await component->Initialize(model);
    }
    if (!model->Token().IsCancelled()) {
        co_await component->Show();
    }
}

Task<> UIController::Observe(std::shared_ptr<UIModel> model, std::shared_ptr<UIModelComponent> component) {
    // Set up before the entry is added, so an exception from a hook also leads to EndObservation.
    // The shared pointers taken as parameters keep both objects alive until then.
    const Finally ended([&] { EndObservation(*model, *component); });
    _components.Set(model, component);
    ObserveInitiation(*model, *component);

    // A stage's failure has been logged by the component.
    if (co_await model->ShowInitiation().Settled()) {
        co_return;
    }
    ShowInitiation(*model, *component);
    // A show can fail because a hide cut it short; the hide stages are then still awaited. Any
    // other failure ends the observation.
    if (!co_await model->ShowCompletion().Settled()) {
        ShowCompletion(*model, *component);
    } else if (!component->IsHiding()) {
        co_return;
    }
    if (co_await model->HideInitiation().Settled()) {
        co_return;
    }
    HideInitiation(*model, *component);
    if (!co_await model->HideCompletion().Settled()) {
        HideCompletion(*model, *component);
    }
}

void UIController::EndObservation(UIModel& model, UIModelComponent& component) {
    Guarded([&] { ObserveCompletion(model, component); });
    Guarded([&] { component.OnReleased(); });
    _components.erase(&model);
    if (_uiManager) {
        _uiManager->RemoveUI(&component);
    }
    // Nothing can hide the screen any more, so nobody may be left waiting for that.
    if (!model.HideCompletion().IsDone() && !model.Token().IsCancelled()) {
        // Reached after a failed show, for example, when HideCompletion is still pending; after a
        // normal hide it is done and the model is left as it is.
        model.Destroy();
    }
}

Ref<UIModel> UIController::FindLast(std::type_index component) const {
    Ref<UIModel> last;
    // Runs through all entries, so a later match replaces an earlier one: with two open components
    // of the class, the second one's model is returned.
    for (const auto& [model, shown] : _components) {
        if (const UIModelComponent* alive = shown.Get(); alive && typeid(*alive) == component) {
            last = model;
        }
    }
    return last;
}

bool UIController::HasReached(std::string_view name, Task<> (UIModel::*stage)() const) const {
    // A pending or failed stage does not count. Entries are erased when observation ends, so a
    // completed hide is reported only until then.
    return std::ranges::any_of(_components, [&](const auto& entry) {
        const auto& [model, component] = entry;
        return component && component->GetType().Name() == name && (*model.*stage)().Status() == TaskStatus::Succeeded;
    });
}

} // namespace Core::UI
