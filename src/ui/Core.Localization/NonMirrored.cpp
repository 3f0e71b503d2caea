#include "ui/Core.Localization/NonMirrored.h"

#include "engine/scene/Entity.h"

namespace Core::Localization {

void NonMirrored::Describe(Fields& field) {
    field("Scale", _scale);
}

// Signs, not the product of the scales: a window that pops in starts at scale zero, which would hide the mirror.
void NonMirrored::Apply() {
    Vec2 scale = _scale;
    for (const Entity* ancestor = Owner().Parent(); ancestor; ancestor = ancestor->Parent()) {
        scale *= Vec2(ancestor->LocalScale().x < 0 ? -1 : 1, ancestor->LocalScale().y < 0 ? -1 : 1);
    }
    Owner().SetLocalScale(Vec3(scale, 1));
}

} // namespace Core::Localization
