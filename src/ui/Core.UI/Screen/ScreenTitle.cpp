#include "ui/Core.UI/Screen/ScreenTitle.h"

#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Core::UI {

std::vector<Rect> ScreenTitle::Shown(const Entity& except) {
    std::vector<Rect> shown;
    for (const auto& title : Scene::Current().FindComponents<ScreenTitle>()) {
        const Entity& owner = title->Owner();
        const RectTransform* rect = owner.FindRect();
        if (!rect || !title->IsActiveAndEnabled() || owner.IsChildOf(except)) {
            continue;
        }
        // A window on its way out no longer tells where the player is.
        const auto* window = owner.GetComponentInParents<Window>();
        if (!(window && window->IsHiding())) {
            shown.push_back(rect->WorldRect());
        }
    }
    return shown;
}

} // namespace Core::UI
