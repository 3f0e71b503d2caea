/*
 * Types a text into a bubble that was sized for the whole of it beforehand. Each Show restarts the
 * typing, and a skip cancels it and puts up the full text.
 */
#include "tutorial/Game.Tutorial/UI/TutorialTextTooltip.h"

namespace Game::Tutorial {

void TutorialTextTooltip::Describe(Fields& field) {
    field("_text", _text);
    field("_textContentSizeFitter", _textContentSizeFitter);
    field("_canvasGroup", _canvasGroup);
    field("_characterPerSecond", _characterPerSecond);
}

void TutorialTextTooltip::Show(std::string text, std::function<void()> onShown) {
    _currentText = std::move(text);
    Type(std::move(onShown), _typing.Restart()).Forget();
}

void TutorialTextTooltip::SkipTextAnimation() {
    _typing.Cancel();
    _text->SetText(_currentText);
    _canvasGroup->SetAlpha(1);
}

Task<> TutorialTextTooltip::Type(std::function<void()> onShown, CancellationToken token) {
    Hide();
    // The fitter gets two frames to size the invisible bubble to the full text, then is switched
    // off so that the size holds while letters appear.
    _textContentSizeFitter->SetEnabled(true);
    _text->SetText(_currentText);
    co_await Frames(2, token);
    _textContentSizeFitter->SetEnabled(false);
    _canvasGroup->SetAlpha(1);

    const std::u32string letters = DecodeUtf8(_currentText);
    // Ten letters a second give 100 ms a step; zero means no delay.
    const int milliseconds = _characterPerSecond == 0 ? 0 : 1000 / _characterPerSecond;
    for (std::size_t count = 0; count <= letters.size(); ++count) {
        _text->SetText(EncodeUtf8(letters.substr(0, count)));
        co_await Delay(milliseconds / 1000.0, token);
    }
    if (onShown) {
        onShown();
    }
}

} // namespace Game::Tutorial
