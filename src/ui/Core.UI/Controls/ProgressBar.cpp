/*
 * Sizes a fill along one axis in proportion to a value, either at once or frame by frame in a
 * coroutine. Both ways go through the plain UpdateValue, which stores the value and then resizes
 * the fill, so an animation that stops early leaves the two in step.
 */
#include "ui/Core.UI/Controls/ProgressBar.h"

namespace Core::UI {

void ProgressBar::Describe(Fields& field) {
    field("fill", _fill);
    field("fillAnimator", _fillAnimator);
    field("direction", _direction);
    field("value", _value);
    field("mode", _mode);
    field("duration", _duration);
    field("speed", _speed);
}

void ProgressBar::UpdateValue(float value) {
    _value = value;
    UpdateProgressFill(value);
}

Task<> ProgressBar::UpdateValue(float value, bool instantly, OnProgress onProgress, CancellationToken token) {
    return UpdateValue(value, _duration, instantly, std::move(onProgress), std::move(token));
}

Task<> ProgressBar::UpdateValue(float value, float duration, bool instantly, OnProgress onProgress,
                                CancellationToken token) {
    if (instantly) {
        UpdateValue(value);
        co_return;
    }
    ReactFill(true);
    const float start = _value;
    // Speed mode ignores the duration: from 0.2 to 0.8 at speed 2 takes 0.3 seconds.
    const float fillTime = _mode == ProgressBarMode::Speed ? std::abs(start - value) / _speed : duration;
    // Written as a negation so that NaN, from 0 / 0, also sets the value at once. The loop is then
    // skipped, and onProgress is not called.
    if (!(fillTime > 0)) {
        UpdateValue(value);
    }
    for (float left = fillTime; left > 0;) {
        if (!_fill) {
            co_return;
        }
        token.ThrowIfCancelled();
        left -= Time::Delta();
        // The last step passes the target itself, so rounding cannot leave the bar just short.
        UpdateValue(left > 0 ? Lerp(start, value, 1 - left / fillTime) : value);
        if (onProgress) {
            onProgress(_value);
        }
        co_await NextFrame();
    }
    ReactFill(false);
}

void ProgressBar::UpdateProgressFill(float fill) {
    if (!_fill) {
        return;
    }
    const int axis = _direction == ProgressBardDirection::Horizontal ? 0 : 1;
    Vec2 size = _fill->SizeDelta();
    // Only the size is clamped, not the stored value. At 0.25 in a parent 400 wide, this axis gets
    // 100.
    size[axis] = Clamp01(fill) * Require(_fill->Owner().Parent()).GetRect().Size()[axis];
    _fill->SetSizeDelta(size);
}

void ProgressBar::ReactFill(bool status) {
    if (_fillAnimator) {
        _fillAnimator->SetBool("Fill", status);
    }
}

} // namespace Core::UI
