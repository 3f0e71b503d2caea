#pragma once

#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

class ClickHandler;
class UIAnimator;
class UIVeil;

/// The parts of a window's shell. All but the root may be absent.
class UIContainer final : public Component {
    ENGINE_TYPE(UIContainer, Component)

    void Describe(Fields& field) override;

    Ref<RectTransform> Root;
    Ref<UIVeil> Veil;
    Ref<UIAnimator> Animator;
    Ref<ClickHandler> Close;
};

} // namespace Core::UI
