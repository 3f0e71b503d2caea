#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// One opacity for sprites and labels: by default all that are on and below its entity when it is first used.
class AlphaGroup final : public Component {
    ENGINE_TYPE(AlphaGroup, Component)

    void Describe(Fields& field) override;

    /// At once, and on down to the groups that follow this one.
    void SetAlpha(float value);
    /// Replaces the animation that is running.
    void AnimateAlpha(float from, float to, float duration);

    std::vector<Ref<SpriteRenderer>> SpriteRenderers;
    std::vector<Ref<Label>> Texts;
    std::vector<Ref<WorldLabel>> WorldTexts;
    /// Whether the lists are gathered, rather than given.
    bool AutoValidate = true;
    bool UpdateEveryFrame = false;
    /// Whether it follows the nearest group above, through `ParentAlpha`.
    bool SyncWithParent = false;
    Curve ParentAlpha = Curve::Linear(0, 0, 1, 1);
    Ease AlphaAnimationEasing = Ease::InOutCubic;
    /// A change takes effect late in the frame.
    float Alpha = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Gather();

    std::vector<Ref<AlphaGroup>> _children;
    Ref<AlphaGroup> _parent;
    /// As last applied.
    std::optional<float> _alpha;
    Tween _alphaAnimation;
};

} // namespace Core::UI
