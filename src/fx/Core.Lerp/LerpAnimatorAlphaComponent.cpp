/*
 * Spreads one alpha or sorting order over a canvas group and a list of sprites. Both can be
 * assigned or found at creation, and missing ones are skipped.
 */
#include "fx/Core.Lerp/LerpAnimatorAlphaComponent.h"

#include "engine/scene/Entity.h"

namespace Core::Lerping {

void LerpAnimatorAlphaComponent::Describe(Fields& field) {
    field("_canvasGroup", _canvasGroup);
    field("_renderers", _renderers);
    field("AutoValidate", _autoValidate);
    Super::Describe(field);
}

void LerpAnimatorAlphaComponent::SetAlpha(float value) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(value);
    }
    for (const Ref<SpriteRenderer>& renderer : _renderers) {
        if (renderer) {
            // Only the alpha is replaced, so each sprite keeps its tint.
            renderer->SetColor(renderer->GetColor().WithAlpha(value));
        }
    }
}

// All sprites get the same order; the canvas group is left alone.
void LerpAnimatorAlphaComponent::SetOrder(int order) {
    for (const Ref<SpriteRenderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetSortingOrder(order);
        }
    }
}

void LerpAnimatorAlphaComponent::OnCreate() {
    if (!_autoValidate) {
        return;
    }
    // An assigned canvas group is kept, whereas the list of sprites below is replaced as a whole.
    if (!_canvasGroup) {
        _canvasGroup = Owner().GetComponent<CanvasGroup>();
    }
    const auto renderers = Owner().GetComponentsInChildren<SpriteRenderer>();
    _renderers.assign(renderers.begin(), renderers.end());
}

} // namespace Core::Lerping
