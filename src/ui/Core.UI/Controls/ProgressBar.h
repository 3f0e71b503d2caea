#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

enum class ProgressBardDirection { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(ProgressBardDirection, Horizontal, Vertical)

/// Whether a change takes a fixed time, or runs at a fixed speed.
BOOST_DEFINE_ENUM_CLASS(ProgressBarMode, Duration, Speed)

/// Shows a value from 0 to 1 as the size of a fill within the fill's parent.
class ProgressBar : public Component {
    ENGINE_TYPE(ProgressBar, Component)

    using OnProgress = std::function<void(float)>;

    void Describe(Fields& field) override;

    float Value() const { return _value; }
    /// At once.
    void UpdateValue(float value);
    Task<> UpdateValue(float value, bool instantly, OnProgress onProgress = {}, CancellationToken token = {});
    /// A cancelled animation leaves the value where it is.
    Task<> UpdateValue(float value, float duration, bool instantly, OnProgress onProgress = {},
                       CancellationToken token = {});

protected:
    virtual void UpdateProgressFill(float fill);

    void OnEnable() override { UpdateProgressFill(_value); }
    void OnRectResized() override { UpdateProgressFill(_value); }

private:
    void ReactFill(bool status);

    Ref<RectTransform> _fill;
    /// Its bool "Fill" is set while the bar moves.
    Ref<Animator> _fillAnimator;
    ProgressBardDirection _direction = ProgressBardDirection::Horizontal;
    float _value = 0;
    ProgressBarMode _mode = ProgressBarMode::Duration;
    float _duration = 0.5f;
    /// Value a second.
    float _speed = 1;
};

} // namespace Core::UI
