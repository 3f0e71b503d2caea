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

/// Centres what its entity draws in its parent's rectangle, and shrinks it about its point where that rectangle is too
/// small for it; it never grows it.
class ShrinkToFit final : public Component {
    ENGINE_TYPE(ShrinkToFit, Component)

    void Describe(Fields& field) override;

private:
    void OnLateUpdate() override;

    /// What it draws, in its own units from its point: left, bottom, right, top.
    Vec4 _reach;
};

} // namespace Core::UI
