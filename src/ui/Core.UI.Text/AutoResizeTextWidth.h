#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextBlock.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Keeps its entity as wide as a label's text.
class AutoResizeTextWidth final : public Component {
    ENGINE_TYPE(AutoResizeTextWidth, Component)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

    void Fit();
    void OnTextChanged() { Fit(); }

private:
    void OnStart() override { Fit(); }
    void OnUpdate() override;

    Ref<TextBlock> _text;
    float _padding = 10;
    std::string _lastText;
};

} // namespace Core::UI
