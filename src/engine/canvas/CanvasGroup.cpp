/*
 * Lists a group's fields for reading, and decides whether an entity may be interacted with.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/fields/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& field) {
    field("alpha", _alpha);
    field("interactable", _interactable);
    field("blocksRaycasts", _blocksRaycasts);
    field("ignoreParents", _ignoresParents);
}

bool CanvasGroup::AllowsInteraction(const Entity& entity) {
    for (const Ref<CanvasGroup>& group : entity.GetComponentsInParents<CanvasGroup>()) {
        // Disabled groups are passed over. The walk ends at the first group that is not
        // interactable or that ignores its parents, and with no such group the answer is yes.
        if (group->IsEnabled() && (!group->_interactable || group->_ignoresParents)) {
            return group->_interactable;
        }
    }
    return true;
}

} // namespace Engine
