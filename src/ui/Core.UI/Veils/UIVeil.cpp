/*
 * Fades the image behind a window between its shown colour and another, and holds back its button
 * for a moment after it is enabled. Fades start from the image's present colour, so one that is
 * interrupted continues without a jump.
 */
#include "ui/Core.UI/Veils/UIVeil.h"

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

namespace Core::UI {

namespace {

constexpr double InteractionDelay = 0.4;

} // namespace

void UIVeil::Describe(Fields& field) {
    field("_button", _button);
    field("_image", _image);
    field("_hideDuration", _hideDuration);
    field("_showDuration", _showDuration);
    field("_delayInteraction", _delayInteraction);
}

void UIVeil::Expose(Actions& action) {
    action("OnClickHandler", &UIVeil::OnClickHandler);
}

Task<> UIVeil::Show(std::optional<Color> from, bool instant) {
    if (from) {
        _image->SetColor(*from);
    }
    return FadeTo(_color, _showDuration, instant);
}

Task<> UIVeil::Hide(std::optional<Color> to, bool instant) {
    return FadeTo(to.value_or(Color::Clear()), _hideDuration, instant);
}

void UIVeil::OnCreate() {
    // Read before any fade has altered the image, as this is the colour that `Show` returns to.
    _color = _image->GetColor();
}

void UIVeil::OnEnable() {
    if (!_button) {
        return;
    }
    _button->SetInteractable(!_delayInteraction);
    if (_delayInteraction) {
        // Restarted on each enabling, so the wait counts from the latest. If a veil is reopened
        // after 0.3 s, the old wait would otherwise free the button 0.1 s later.
        DelayInteraction(_delay.Restart()).Forget();
    }
}

Task<> UIVeil::FadeTo(Color color, float seconds, bool instant) {
    // Two fades on one image would overwrite each other's colour, so the running one goes first,
    // even for an instant change.
    Tween::KillOf(_image.Get());
    if (instant) {
        _image->SetColor(color);
        return {};
    }
    return Tween::Between(_image->GetColor(), color, seconds, [image = _image](Color now) { image->SetColor(now); })
        .SetTarget(_image)
        .Wait();
}

Task<> UIVeil::DelayInteraction(CancellationToken token) {
    co_await Delay(InteractionDelay, token);
    if (_button) {
        _button->SetInteractable(true);
    }
}

} // namespace Core::UI
