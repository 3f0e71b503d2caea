#pragma once

#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Shrinks a rectangle's children when together they are taller than it is.
class Autoscale final : public Component {
    ENGINE_TYPE(Autoscale, Component)

    void Describe(Fields& field) override;

    Ref<RectTransform> Parent;

private:
    void OnLateUpdate() override;

    /// Room that is needed besides the children's.
    float _extraHeight = 0;
    float _scale = 1;
};

} // namespace Core::UI
