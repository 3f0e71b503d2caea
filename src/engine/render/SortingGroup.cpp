/*
 * Builds the path of keys that places a renderer among nested groups, by walking from its entity
 * up to the root. Groups count only while they are enabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Enabled.h"
#include "engine/scene/Entity.h"

namespace Engine {

void SortingGroup::AppendPath(const Sortable& sortable, std::vector<SortKey>& path) {
    const auto& groups = Enabled<SortingGroup>::All();
    if (groups.empty()) {
        path.push_back(sortable.GetSortKey());
        return;
    }
    const std::ptrdiff_t first = std::ssize(path);
    path.push_back(sortable.GetSortKey());
    for (const Entity* entity = &sortable.Owner(); entity; entity = entity->Parent()) {
        for (const Ref<SortingGroup>& group : groups) {
            if (&group->Owner() == entity) {
                path.push_back(group->GetSortKey());
            }
        }
    }
    // Only the part added here is turned around, as `path` may already hold keys: own, inner,
    // outer becomes outer, inner, own.
    std::reverse(path.begin() + first, path.end());
}

void SortingGroup::OnEnable() {
    ForgetLayerIndex();
    Enabled<SortingGroup>::Add(this);
}

void SortingGroup::OnDisable() {
    Enabled<SortingGroup>::Remove(this);
}

} // namespace Engine
