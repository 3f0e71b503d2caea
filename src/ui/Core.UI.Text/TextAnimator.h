#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextBlock.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Types a label's text out, over and over: the dots after "Loading".
class TextAnimator final : public Component {
    ENGINE_TYPE(TextAnimator, Component)

    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Type();

    /// The first label among the children, unless one is set.
    Ref<TextBlock> _text;
    std::string _captured;
};

} // namespace Core::UI
