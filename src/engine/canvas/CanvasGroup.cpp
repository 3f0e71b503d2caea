#include "engine/canvas/CanvasGroup.h"

#include "engine/fields/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& field) {
    field("alpha", _alpha);
    field("interactable", _interactable);
    field("blocksRaycasts", _blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Entity& entity) {
    return std::ranges::all_of(entity.GetComponentsInParents<CanvasGroup>(), [](const Ref<CanvasGroup>& group) {
        return group->_interactable || !group->IsEnabled();
    });
}

} // namespace Engine
