/*
 * Hands out new child entities across a fixed list of groups and switches between the filled
 * layout and its replacement. `AddChild` shows the layout and the picked group; `Destroy` dooms
 * the elements, hides the groups and brings the replacement back.
 */
#include "ui/Core.UI/Layout/DynamicLayout.h"

namespace Core::UI {
namespace {

std::ptrdiff_t CountChildren(const Entity& group) {
    // A doomed child can still be in the list, but takes up no room.
    return std::ranges::count_if(group.Children(), [](const auto& child) { return !child->IsDoomed(); });
}

} // namespace

void DynamicLayout::Describe(Fields& field) {
    field("groupSizeLimit", _groupSizeLimit);
    field("groups", _groups);
    field("replaceLayout", _replaceLayout);
}

Entity& DynamicLayout::AddChild() {
    SetFilled(true);
    Entity& group = PickGroup();
    Entity& element = Entity::Create("ElementRoot", &group);
    element.GetRect();
    group.SetActive(true);
    return element;
}

void DynamicLayout::Destroy() {
    for (const Ref<LayoutGroup>& group : _groups) {
        if (group) {
            const auto& children = group->Owner().Children();
            std::for_each(children.rbegin(), children.rend(), [](const auto& child) { child->Destroy(); });
            group->Owner().SetActive(false);
        }
    }
    SetFilled(false);
}

// The order of the groups matters: with a limit of 6, groups of 6, 4 and 0 give the second. When
// all are full, 7, 6 and 6 also give the second, as the earliest of equals stays.
Entity& DynamicLayout::PickGroup() const {
    Entity* leastFull = nullptr;
    for (const Ref<LayoutGroup>& group : _groups) {
        if (!group) {
            continue;
        }
        Entity& entity = group->Owner();
        if (CountChildren(entity) < _groupSizeLimit) {
            return entity;
        }
        if (!leastFull || CountChildren(entity) < CountChildren(*leastFull)) {
            leastFull = &entity;
        }
    }
    if (!leastFull) {
        throw StateError("Dynamic Layout has no valid groups!");
    }
    return *leastFull;
}

void DynamicLayout::SetFilled(bool filled) {
    Owner().SetActive(filled);
    if (_replaceLayout) {
        _replaceLayout->SetActive(!filled);
    }
}

} // namespace Core::UI
