/*
 * Keeps the list of modules under one root and makes the order of the child entities follow it.
 */
#include "ui/Core.UI/Modules/UIModuleRoot.h"

#include "foundation/Core.Common/AssetPool.h"

namespace Core::UI {

void UIModuleRoot::Describe(Fields& field) {
    field("_id", _id);
    field("_injections", _injections);
}

Ref<UIModule> UIModuleRoot::Find(std::string_view instanceID) const {
    const auto found = std::ranges::find_if(
        _injections, [&](const Ref<UIModule>& module) { return module && module->InstanceID() == instanceID; });
    return found == _injections.end() ? nullptr : *found;
}

void UIModuleRoot::Place(UIModule& module) {
    // Empty entries go because the sort dereferences each one; the module itself goes so that it
    // is not listed twice.
    std::erase_if(_injections, [&](const Ref<UIModule>& listed) { return !listed || listed == &module; });
    _injections.emplace_back(module);
    const auto* comparer = Owner().GetComponent<IUIModuleComparer>();
    // Equal orders keep the order of placing: a new 0 put into 0, 5 gives 0, new 0, 5.
    std::ranges::stable_sort(_injections, [&](const Ref<UIModule>& first, const Ref<UIModule>& second) {
        return comparer ? comparer->Precedes(*first, *second) : first->Order() < second->Order();
    });
    // Pooled instances stay children of the root, so an index in the list is none among the children.
    for (const Ref<UIModule>& listed : _injections) {
        // Each goes to the end in turn, so A, B, C end up last among the children in just that
        // order.
        listed->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    }
}

void UIModuleRoot::Remove(Ref<UIModule> module) {
    std::erase(_injections, module);
    // Null is allowed: Reject passes it when the instance id is unknown.
    if (module) {
        AssetPool::Despawn(&module->Owner());
    }
}

} // namespace Core::UI
