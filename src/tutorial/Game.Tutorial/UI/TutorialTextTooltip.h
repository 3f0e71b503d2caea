#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Fitters.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Tutorial {

/// A bubble that takes its final size, and then types its text letter by letter.
class TutorialTextTooltip final : public Component {
    ENGINE_TYPE(TutorialTextTooltip, Component)

    void Describe(Fields& field) override;

    /// `onShown` is not called if the typing is cut short.
    void Show(std::string text, std::function<void()> onShown);
    void SkipTextAnimation();
    void Hide() { _canvasGroup->SetAlpha(0); }

private:
    Task<> Type(std::function<void()> onShown, CancellationToken token);

    Ref<Label> _text;
    Ref<ContentSizeFitter> _textContentSizeFitter;
    Ref<CanvasGroup> _canvasGroup;
    int _characterPerSecond = 10;

    CancellationSource _typing;
    std::string _currentText;
};

} // namespace Game::Tutorial
