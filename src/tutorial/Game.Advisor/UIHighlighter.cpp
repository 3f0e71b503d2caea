/*
 * Gives each element a canvas that overrides sorting, so that it draws in the given layer, and
 * records it; `Dispose` walks that record to strip the components again.
 */
#include "tutorial/Game.Advisor/UIHighlighter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::Advisor {

namespace {

/// At once, since the element may be lifted again in this frame.
template <class T>
void Remove(const Ref<Entity>& target) {
    // A target that is gone, doomed or without the component is passed over.
    if (T* component = target && !target->IsDoomed() ? target->GetComponent<T>() : nullptr) {
        component->DestroyImmediately();
    }
}

} // namespace

void UIHighlighter::Highlight(bool graphicRaycaster, Entity& target, std::string_view sortingLayer) {
    Canvas& canvas = target.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(sortingLayer);
    canvas.SetSortingOrder(0);
    if (graphicRaycaster) {
        target.GetOrAddComponent<GraphicRaycaster>();
    }
    // An element lifted twice is listed twice; its second removal finds nothing to destroy.
    _targets.emplace_back(target);
}

void UIHighlighter::Highlight(bool graphicRaycaster, std::initializer_list<std::string_view> anchors,
                              std::string_view sortingLayer) {
    for (const std::string_view id : anchors) {
        // An id without an anchor is skipped, and the rest are still lifted.
        if (Entity* target = UI::AnchorManager::GetAnchor(id)) {
            Highlight(graphicRaycaster, *target, sortingLayer);
        }
    }
}

void UIHighlighter::Dispose() {
    // The list is emptied first, so a repeated `Dispose` does nothing.
    for (const Ref<Entity>& target : std::exchange(_targets, {})) {
        Remove<GraphicRaycaster>(target);
        Remove<Canvas>(target);
    }
}

} // namespace Game::Advisor
