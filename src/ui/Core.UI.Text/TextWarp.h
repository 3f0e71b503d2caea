#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextBlock.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Base of the components that move a label's letters. The warp is applied each time the label is laid out, so no frame
/// shows the text straight.
class TextWarp : public Component {
    ENGINE_TYPE(TextWarp, Component)

    void Describe(Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Warp(TextQuad& quad) const = 0;
    /// Has the label laid out and warped again before it is next drawn.
    void MarkDirty() { _dirty = true; }

    /// The middle of a letter, on its baseline.
    static Vec2 FootOf(const TextQuad& quad);
    static Vec2 Rotated(Vec2 vector, float radians);

    /// The label of the same entity, unless one is set.
    Ref<TextBlock> _text;

private:
    void RebuildIfDirty();
    void OnTextChanged();

    bool _dirty = false;
};

} // namespace Core::UI
