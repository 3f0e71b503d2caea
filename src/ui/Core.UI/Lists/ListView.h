#pragma once

#include "engine/scene/Entity.h"
#include "ui/Core.UI/Lists/ListViewComponent.h"

namespace Core::UI {

/// Shows one item view for each model, as its own children and in the models' order. Views are made when they are
/// missing, switched off when they are spare, and reused by template.
class ListView : public Component {
    ENGINE_TYPE(ListView, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_container); }

    /// Ends when every view has been initialised. Await it before calling it again.
    template <class Models>
    Task<> Spawn(const Models& models, CancellationToken token = {}) {
        return Spawn(models, [this](const auto& model) { return TemplateFor(ListModel(model)); }, std::move(token));
    }

    /// `factory` gives each model's template.
    template <class Models, std::invocable<const typename Models::value_type&> Factory>
    Task<> Spawn(const Models& models, Factory factory, CancellationToken token = {}) {
        std::vector<Item> items;
        for (const auto& model : models) {
            items.push_back({ListModel(model), factory(model)});
        }
        return SpawnItems(std::move(items), std::string(LabelOf<typename Models::value_type>()), std::move(token));
    }

    /// Spare ones included.
    const std::vector<Ref<ListViewComponent>>& Instances() const { return _instances; }

    /// After `Spawn`, in the models' order.
    template <class T = ListViewComponent>
    std::vector<Ref<T>> ActiveInstances() const {
        std::vector<Ref<T>> active;
        for (const Ref<ListViewComponent>& instance : _instances) {
            if (const Ref<T> view = instance.As<T>(); view && instance->Owner().IsActiveSelf()) {
                active.push_back(view);
            }
        }
        return active;
    }

    /// The number of children when it is first asked; views are placed after so many.
    int Orphans();
    /// Destroys all views.
    void Clear();

protected:
    /// For a list that picks a template for each model. By default it is "element".
    virtual TemplateReference TemplateFor(const ListModel&) const { return _element; }

    void OnDestroy() override;

private:
    struct Item {
        ListModel model;
        TemplateReference source;
    };

    Task<> SpawnItems(std::vector<Item> items, std::string modelType, CancellationToken token);
    std::vector<TemplateReference> MissingViews(const std::vector<Item>& items) const;
    Task<Ref<ListViewComponent>> MakeView(TemplateReference source, std::string modelType, CancellationToken token);
    std::vector<Task<>> Bind(const std::vector<Item>& items, const CancellationToken& token);

    Ref<Container> _container;
    TemplateReference _element;
    std::vector<Ref<ListViewComponent>> _instances;
    std::optional<int> _orphans;
};

} // namespace Core::UI
