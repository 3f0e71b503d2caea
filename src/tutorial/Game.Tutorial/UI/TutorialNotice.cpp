/*
 * Places the notice and makes it opaque, follows the model's text while it is shown, and hides it
 * once the model's hide task completes.
 */
#include "tutorial/Game.Tutorial/UI/TutorialNotice.h"

namespace Game::Tutorial {

void TutorialNoticeModel::ChangeText(Localization::LocalizationText text) {
    _text = std::move(text);
    OnTextChanged.Emit();
}

void TutorialNotice::Describe(Fields& field) {
    field("_locale", _locale);
    field("_group", _group);
    field("_showYPosition", _showYPosition);
}

Task<> TutorialNotice::ShowInitiation(CancellationToken) {
    ShowText();
    _group->Owner().SetLocalPosition(Vec3(0, _showYPosition, 0));
    _group->SetAlpha(1);
    Model().OnTextChanged.Connect(this, &TutorialNotice::ShowText);
    return {};
}

Task<> TutorialNotice::ShowCompletion(CancellationToken) {
    // Not awaited, so that the showing can finish while the notice stays up. The shared pointer
    // keeps the model alive during the wait.
    HideWhenAsked(SharedModel()).Forget();
    return {};
}

Task<> TutorialNotice::HideInitiation(CancellationToken) {
    Model().OnTextChanged.Disconnect(this);
    return {};
}

Task<> TutorialNotice::HideWhenAsked(std::shared_ptr<TutorialNoticeModel> model) {
    co_await model->HideTask();
    if (!model->Token().IsCancelled()) {
        Hide().Forget();
    }
}

} // namespace Game::Tutorial
