/*
 * Fetches or adds the canvas parts first, so that OnAwake can already use both getters.
 */
#include "ui/Core.UI/UIBase.h"

#include "engine/canvas/GraphicRaycaster.h"

namespace Core::UI {

void UIBase::OnCreate() {
    _canvas = Owner().GetOrAddComponent<Canvas>();
    _canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    Owner().GetOrAddComponent<GraphicRaycaster>();
    OnAwake();
}

} // namespace Core::UI
