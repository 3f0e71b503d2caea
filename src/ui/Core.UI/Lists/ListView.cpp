/*
 * Matches items to existing views by template, makes the views that are missing and initialises
 * one for each item that has a view. `SpawnItems` runs these steps in order: count and load, add
 * the new views, switch all of them off, then let `Bind` switch on the ones in use.
 */
#include "ui/Core.UI/Lists/ListView.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"

namespace Core::UI {

void ListView::Describe(Fields& field) {
    field("element", _element);
    field("instances", _instances);
}

int ListView::Orphans() {
    if (!_orphans) {
        _orphans = static_cast<int>(Owner().Children().size());
    }
    return *_orphans;
}

void ListView::Clear() {
    // The member list is already empty while the views are being destroyed.
    for (const Ref<ListViewComponent>& instance : std::exchange(_instances, {})) {
        if (instance) {
            instance->Owner().Destroy();
        }
    }
}

void ListView::OnDestroy() {
    Clear();
    _container = nullptr;
}

Task<> ListView::SpawnItems(std::vector<Item> items, std::string modelType, CancellationToken token) {
    std::vector<Task<Ref<ListViewComponent>>> making;
    for (const TemplateReference& source : MissingViews(items)) {
        making.push_back(MakeView(source, modelType, token));
    }
    co_await WithCancellation(WhenAll({making.begin(), making.end()}), token);

    for (const auto& made : making) {
        _instances.push_back(made.Result());
    }
    // A template without a `ListViewComponent` yields null, and the loops from here on dereference
    // each entry.
    std::erase(_instances, nullptr);
    for (const Ref<ListViewComponent>& instance : _instances) {
        instance->Owner().SetActive(false);
    }
    co_await WithCancellation(WhenAll(Bind(items, token)), token);
}

std::vector<TemplateReference> ListView::MissingViews(const std::vector<Item>& items) const {
    std::unordered_map<TemplateReference, int> spare;
    for (const Ref<ListViewComponent>& instance : _instances) {
        if (instance) {
            ++spare[instance->AssetKey()];
        }
    }
    std::vector<TemplateReference> missing;
    for (const Item& item : items) {
        // Each item uses up one spare view of its template. With two spare and three items, the
        // count goes 2, 1, 0 and the third item is missing a view.
        if (!item.model.IsNull() && item.source.IsReferenceValid() && spare[item.source]-- <= 0) {
            missing.push_back(item.source);
        }
    }
    return missing;
}

// The template is taken by value, since the list it comes from is gone while the load is awaited.
Task<Ref<ListViewComponent>> ListView::MakeView(TemplateReference source, std::string modelType,
                                                CancellationToken token) {
    const auto loaded = co_await source.LoadAsync(token);
    // Checked after the load, because `OnDestroy` may have cleared the container in the meantime.
    if (!_container) {
        throw Cancelled(fmt::format("ListView<{}>: the DI container is not set", modelType));
    }
    // Made inactive, so that the dependencies are in place before `Bind` switches the view on.
    Entity& entity = loaded->InstantiateInactive(&Owner());
    InjectTree(*_container, entity);
    ListViewComponent* view = entity.GetComponent<ListViewComponent>();
    if (view) {
        view->_reference = source;
    }
    co_return view;
}

std::vector<Task<>> ListView::Bind(const std::vector<Item>& items, const CancellationToken& token) {
    std::vector<Task<>> initialising;
    // The views before this place are bound. A model without a view takes no place, so that it costs no other its view.
    std::ptrdiff_t bound = 0;
    for (const Item& item : items) {
        const auto found = std::find_if(_instances.begin() + bound, _instances.end(),
                                        [&](const auto& view) { return view->AssetKey() == item.source; });
        if (found == _instances.end()) {
            continue;
        }
        // Copied before the swap, after which `found` points to another view unless the two places
        // are the same.
        const Ref<ListViewComponent> view = *found;
        std::iter_swap(found, _instances.begin() + bound);
        view->Owner().SetSiblingIndex(static_cast<int>(bound++) + Orphans());
        view->Owner().SetActive(true);
        initialising.push_back(view->Initialize(item.model, token));
    }
    return initialising;
}

} // namespace Core::UI
