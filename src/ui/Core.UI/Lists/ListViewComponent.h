#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/AssetReference.h"
#include "ui/Core.UI/Lists/ListModel.h"

namespace Core::UI {

class IListViewComponent {
public:
    virtual ~IListViewComponent() = default;
};

/// Base of the item views of a `ListView`. It is on the root of its template.
class ListViewComponent : public Component, public IListViewComponent {
    ENGINE_TYPE(ListViewComponent, Component)

    void Describe(Fields& field) override { field("reference", _reference); }

    /// The template that it is an instance of.
    const TemplateReference& AssetKey() const { return _reference; }

    /// The token that `OnInitialize` gets is also cancelled when the view is destroyed.
    virtual Task<> Initialize(const ListModel& model, CancellationToken token);

protected:
    virtual Task<> OnInitialize(CancellationToken token) = 0;
    virtual void OnDestroyed() {}

    void OnDestroy() override;

private:
    friend class ListView;

    /// A template gives it only for a view that it places under a list by hand.
    TemplateReference _reference;
    CancellationSource _cancellation;
};

/// An item view with its model. `TModel` is a value, or a `shared_ptr` or `Ref` to an object, which may be of a class
/// that derives from the list's element type.
template <class TModel>
class ListViewComponentOf : public ListViewComponent {
public:
    const TModel& Model() const { return _model; }

    /// A model of another type throws at once.
    Task<> Initialize(const ListModel& model, CancellationToken token) override {
        _model = model.As<TModel>();
        return ListViewComponent::Initialize(model, std::move(token));
    }

protected:
    void SetModel(TModel model) { _model = std::move(model); }

    void OnDestroy() override {
        ListViewComponent::OnDestroy();
        _model = {};
    }

private:
    TModel _model{};
};

} // namespace Core::UI
