/*
 * Counts a shown integer towards a target with a tween. Each step goes through Show, which records
 * the number as well as writing it, so a count that is stopped or replaced goes on from the last
 * number shown.
 */
#include "ui/Core.UI/Controls/BurstAnimator.h"

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Extensions/TextExtensions.h"

namespace Core::UI {

void BurstAnimator::Describe(Fields& field) {
    field("numberGroups", _useNumberGroups);
    field("text", _text);
    field("localization", _localizationModule);
    field("sfx", _sfx);
}

void BurstAnimator::Inject(Injector& in) {
    in.Optional(_audioManager);
}

void BurstAnimator::Animate(int value, float duration) {
    Stop();
    if (duration <= 0) {
        Show(value);
        return;
    }
    // A count that falls or stays level is silent, and so is a change made at once, which has
    // returned above.
    if (value > _current && _sfx && _audioManager) {
        _audioManager->PlaySound(_sfx);
    }
    // Copied because Show overwrites _current at each step. From 10 to 20, t = 0.5 shows 15. As a
    // double it also keeps the subtraction from overflowing an int.
    const double from = _current;
    _endTime = Time::Elapsed() + duration;
    _tweener =
        Tween::Progress(duration, [=, this](float t) { Show(RoundToInt(from + (value - from) * t)); }).SetTarget(this);
}

void BurstAnimator::Stop() {
    std::exchange(_tweener, {}).Kill();
}

float BurstAnimator::Remains() const {
    return _tweener.IsActive() ? std::max(static_cast<float>(_endTime - Time::Elapsed()), 0.f) : 0;
}

void BurstAnimator::Show(int value) {
    _current = value;
    if (_localizationModule) {
        _localizationModule->UpdateParameters({value});
    } else if (TextBlock* text = _text ? _text.Get() : Owner().GetComponent<TextBlock>()) {
        text->SetText(_useNumberGroups ? ToNumberGroups(value) : std::to_string(value));
    }
}

} // namespace Core::UI
