/*
 * Names the template fields of the canvas state views and writes a state's entry to its target.
 * Each Apply writes every value of the entry, so nothing of the former state's values is left in
 * those properties.
 */
#include "ui/Core.UI/StateViews/CanvasStateViews.h"

namespace Core::UI {

void StateViewButtonData::Describe(Fields& field) {
    field("onClick", OnClick);
    field("enabled", Enabled);
}

void StateViewButton::Apply(Button& target, const StateViewButtonData& data) {
    target.Clicked = data.OnClick;
    target.SetEnabled(data.Enabled);
}

void StateViewCanvasGroupData::Describe(Fields& field) {
    field("alpha", Alpha);
    field("interactable", Interactable);
    field("blocksRaycasts", BlocksRaycasts);
    field("ignoreParents", IgnoreParentGroups);
}

void StateViewCanvasGroup::Apply(CanvasGroup& target, const StateViewCanvasGroupData& data) {
    target.SetAlpha(data.Alpha);
    target.SetInteractable(data.Interactable);
    target.SetBlocksRaycasts(data.BlocksRaycasts);
    target.SetIgnoreParents(data.IgnoreParentGroups);
}

void StateViewImage::Describe(Fields& field) {
    field("nativeSize", _setNativeSize);
    Super::Describe(field);
}

void StateViewImage::Apply(Image& target, const std::shared_ptr<Sprite>& sprite) {
    target.SetSprite(sprite);
    // The sprite must be in place by now, since the native size is that of the sprite which the
    // image holds.
    if (_setNativeSize) {
        target.SetNativeSize();
    }
}

} // namespace Core::UI
