#pragma once

#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// One colour for images, labels and other groups.
class ColorGroup final : public Component {
    ENGINE_TYPE(ColorGroup, Component)

    void Describe(Fields& field) override;

    void Set(Color color);
    /// It cannot be stopped.
    void Animate(Color from, Color to, float duration);
    /// Fills the lists with all that is on and below its entity.
    void AutoPickUp();

    std::vector<Ref<ColorGroup>> Groups;
    std::vector<Ref<Label>> Texts;
    std::vector<Ref<Image>> Images;
};

} // namespace Core::UI
