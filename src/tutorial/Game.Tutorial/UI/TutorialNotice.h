/*
 * Pairs a model that the tutorial holds with the notice that displays it. The tutorial changes the
 * text or asks for hiding on the model alone; the notice hears of the first through a signal and
 * of the second through a task.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Notices/Notice.h"
#include "ui/Core.UI/Notices/NoticeController.h"

namespace Game::Tutorial {

/// A line that stays until the tutorial hides it.
class TutorialNoticeModel final : public UI::NoticeModel {
public:
    explicit TutorialNoticeModel(Localization::LocalizationText text,
                                 std::string address = "templates/tutorial/CatNotice")
        : NoticeModel(std::move(address)), _text(std::move(text)) {}

    const Localization::LocalizationText& Text() const { return _text; }
    void ChangeText(Localization::LocalizationText text);
    // Only completes the task; the notice that awaits it in HideWhenAsked does the hiding.
    void Hide() const { _hideSource.TrySetResult(); }
    Task<> HideTask() const { return _hideSource.GetTask(); }

    // Emitted after the new text is stored, so a listener reads it from Text().
    Signal<> OnTextChanged;

private:
    // Ends the wait of a notice whose model goes without Hide having been called.
    void OnDispose() override { _hideSource.TrySetCancelled(); }

    Localization::LocalizationText _text;
    CompletionSource<> _hideSource;
};

class TutorialNotice final : public UI::NoticeOf<TutorialNoticeModel> {
    ENGINE_TYPE(TutorialNotice, UIModelComponent)

    void Describe(Fields& field) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    void ShowText() { _locale->UpdateKey(Model().Text()); }
    Task<> HideWhenAsked(std::shared_ptr<TutorialNoticeModel> model);

    Ref<Localization::LocalizationModule> _locale;
    Ref<CanvasGroup> _group;
    // Local height at which the group is placed; x and z become 0.
    float _showYPosition = 0;
};

/// The tutorials have a notice of their own, so that it never keeps the game's from showing.
class TutorialNoticeController final : public UI::NoticeController {
    ENGINE_TYPE(TutorialNoticeController, NoticeController)
};

} // namespace Game::Tutorial
