#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextBlock.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Gives several auto-sized labels one font size: that of the longest, the driver. The others follow only when another
/// label becomes the driver.
class TextSizeGroup final : public Component {
    ENGINE_TYPE(TextSizeGroup, Component)

    /// Whether tags count towards a label's length.
    enum class ResizePattern { IgnoreRichText, AllCharacters };
    BOOST_DESCRIBE_NESTED_ENUM(ResizePattern, IgnoreRichText, AllCharacters)

    void Describe(Fields& field) override;

    /// Takes every label under its entity, inactive ones included.
    void CollectChildComponents();
    void Execute();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RebuildPass();
    std::size_t LengthOf(TextBlock& label) const;

    ResizePattern _resizePattern = ResizePattern::IgnoreRichText;
    std::vector<Ref<TextBlock>> _labels;
    Ref<TextBlock> _driver;
    float _minSize = 0;
    float _maxSize = 0;
    bool _dirty = false;
};

} // namespace Core::UI
