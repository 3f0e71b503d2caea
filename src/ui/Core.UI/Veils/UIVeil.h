#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// The tinted layer behind a window. Its button is wired to "OnClickHandler".
class UIVeil final : public Component {
    ENGINE_TYPE(UIVeil, Component)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

    /// Its colour when shown: at first, the one that the template gives its image.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Task<> Show(std::optional<Color> from, bool instant);
    /// By default, to transparent.
    Task<> Hide(std::optional<Color> to, bool instant);
    void OnClickHandler() { OnClick.Emit(); }

    Signal<> OnClick;

private:
    void OnCreate() override;
    void OnEnable() override;
    Task<> FadeTo(Color color, float seconds, bool instant);
    Task<> DelayInteraction(CancellationToken token);

    Ref<Button> _button;
    Ref<Image> _image;
    Color _color;
    float _hideDuration = 0.15f;
    float _showDuration = 0.15f;
    /// Keeps the second of two quick taps from closing the window that the first one opened.
    bool _delayInteraction = true;
    CancellationSource _delay;
};

} // namespace Core::UI
