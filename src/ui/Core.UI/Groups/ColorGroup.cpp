/*
 * Pushes one colour into the listed labels and images and, through nested groups, into theirs.
 */
#include "ui/Core.UI/Groups/ColorGroup.h"

#include "engine/tween/Tween.h"

namespace Core::UI {

void ColorGroup::Describe(Fields& field) {
    field("groups", Groups);
    field("texts", Texts);
    field("images", Images);
}

void ColorGroup::Set(Color color) {
    for (const Ref<ColorGroup>& group : Groups) {
        group->Set(color);
    }
    for (const Ref<Label>& text : Texts) {
        text->SetColor(color);
    }
    for (const Ref<Image>& image : Images) {
        image->SetColor(color);
    }
}

void ColorGroup::Animate(Color from, Color to, float duration) {
    // The tween is not kept, so a second call does not replace the first here.
    Tween::Between(from, to, duration, [this](Color color) { Set(color); }).SetTarget(this);
}

void ColorGroup::AutoPickUp() {
    Groups = Owner().GetComponentsInChildren<ColorGroup>(Search::IncludeInactive);
    Texts = Owner().GetComponentsInChildren<Label>(Search::IncludeInactive);
    Images = Owner().GetComponentsInChildren<Image>(Search::IncludeInactive);
    // The search starts at this entity and finds this group too; listed in itself, it would make
    // Set recurse without end.
    std::erase(Groups, this);
}

} // namespace Core::UI
