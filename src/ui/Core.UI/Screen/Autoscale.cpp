#include "ui/Core.UI/Screen/Autoscale.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void Autoscale::Describe(Fields& field) {
    field("parent", Parent);
    field("extraHeight", _extraHeight);
}

void Autoscale::OnLateUpdate() {
    const auto& children = Parent->Owner().Children();
    float total = _extraHeight;
    for (const auto& child : children) {
        total += child->GetRect().Size().y;
    }
    const float height = Parent->Size().y;
    if (total <= height || Approximately(height / total, _scale)) {
        return;
    }
    _scale = height / total;
    for (const auto& child : children) {
        child->SetLocalScale({_scale, _scale, 1});
        child->GetRect().SetSize(child->GetRect().Size() * Vec2(1, _scale));
    }
}

} // namespace Core::UI
