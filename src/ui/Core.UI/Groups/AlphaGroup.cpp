/*
 * Applies one alpha to lists of sprites and labels, then hands it down to the groups that follow.
 * SetAlpha and the tween act at once, while a direct write to Alpha waits for the late update,
 * which compares it with the last applied value. Enabling links a group into its parent's child
 * list and disabling takes it out, so a change reaches only linked groups.
 */
#include "ui/Core.UI/Groups/AlphaGroup.h"

namespace Core::UI {
namespace {

template <class T>
void Fade(const std::vector<Ref<T>>& elements, float alpha) {
    for (const Ref<T>& element : elements) {
        if (element) {
            element->SetColor(element->GetColor().WithAlpha(alpha));
        }
    }
}

} // namespace

void AlphaGroup::Describe(Fields& field) {
    field("sprites", SpriteRenderers);
    field("texts", Texts);
    field("worldTexts", WorldTexts);
    field("autoValidate", AutoValidate);
    field("updateEveryFrame", UpdateEveryFrame);
    field("syncWithParent", SyncWithParent);
    field("parentAlpha", ParentAlpha);
    field("ease", AlphaAnimationEasing);
    field("alpha", Alpha);
}

void AlphaGroup::SetAlpha(float value) {
    // Empty only until the first call, so the lists are gathered once; an applied 0 counts as a
    // value.
    if (!_alpha && AutoValidate) {
        Gather();
    }
    _alpha = Alpha = value;
    Fade(SpriteRenderers, value);
    Fade(Texts, value);
    Fade(WorldTexts, value);
    // Comes after the own lists, which can also hold elements below a child group, so that the
    // child's value wins there.
    for (const Ref<AlphaGroup>& child : _children) {
        if (child) {
            child->SetAlpha(child->ParentAlpha.Evaluate(value));
        }
    }
}

void AlphaGroup::AnimateAlpha(float from, float to, float duration) {
    SetAlpha(from);
    _alphaAnimation.Kill();
    _alphaAnimation = Tween::Between(from, to, duration, [this](float alpha) { SetAlpha(alpha); })
                          .SetEase(AlphaAnimationEasing)
                          .SetTarget(this);
}

void AlphaGroup::OnEnable() {
    const Entity* above = Owner().Parent();
    _parent = SyncWithParent && above ? above->GetComponentInParents<AlphaGroup>() : nullptr;
    if (_parent) {
        _parent->_children.emplace_back(this);
        SetAlpha(_parent->Alpha);
    }
}

void AlphaGroup::OnDisable() {
    if (const Ref<AlphaGroup> parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
    }
}

void AlphaGroup::OnLateUpdate() {
    // An empty _alpha differs from any number, so the first late update applies Alpha even if
    // nobody changed it.
    if (UpdateEveryFrame || _alpha != Alpha) {
        SetAlpha(Alpha);
    }
}

void AlphaGroup::Gather() {
    SpriteRenderers = Owner().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    Texts = Owner().GetComponentsInChildren<Label>(Search::IncludeInactive);
    WorldTexts = Owner().GetComponentsInChildren<WorldLabel>(Search::IncludeInactive);
}

} // namespace Core::UI
