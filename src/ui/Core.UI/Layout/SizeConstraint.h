#pragma once

#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Announces the changes of its rectangle's size.
class RectTransformDimensions final : public Component {
    ENGINE_TYPE(RectTransformDimensions, Component)

    Signal<> OnChange;

protected:
    void OnRectResized() override { OnChange.Emit(); }
};

/// Makes a rectangle, by default its own, follow the size delta of another.
class SizeConstraint final : public Component {
    ENGINE_TYPE(SizeConstraint, Component)

    void Describe(Fields& field) override;

protected:
    void OnCreate() override;

private:
    void Follow();

    Ref<RectTransform> _source;
    Ref<RectTransform> _target;
    Ref<RectTransformDimensions> _dimensions;
    bool _forceWidth = false;
    bool _forceHeight = false;
    float _offsetWidth = 0;
    float _offsetHeight = 0;
};

} // namespace Core::UI
