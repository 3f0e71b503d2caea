#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Localization {

/// Keeps an icon or a label the right way round under mirrored parents. It looks when it starts and when it is given
/// another parent.
class NonMirrored final : public Component {
    ENGINE_TYPE(NonMirrored, Component)

    void Describe(Fields& field) override;

private:
    void OnStart() override { Apply(); }
    void OnParentChanged() override { Apply(); }
    void Apply();

    Vec2 _scale{1};
};

} // namespace Core::Localization
