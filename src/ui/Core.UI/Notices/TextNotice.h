#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Notices/Notice.h"

namespace Engine {
class Tween;
}

namespace Core::UI {

class TextNoticeModel final : public NoticeModel {
public:
    explicit TextNoticeModel(Localization::LocalizationText text, std::string address = "templates/notices/TextNotice")
        : NoticeModel(std::move(address)), Text(std::move(text)) {}

    const Localization::LocalizationText Text;
    /// What the notice is about, such as the button that was pressed: it comes to rest over that, rather than over the
    /// middle of the screen.
    Ref<Entity> Near;
};

/// Slides and fades in, and leaves as soon as it has arrived.
class TextNotice final : public NoticeOf<TextNoticeModel> {
    ENGINE_TYPE(TextNotice, NoticeOf<TextNoticeModel>)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    Tween Slide(float y, float moveSeconds, float alpha, float fadeSeconds) const;

    Ref<Audio::IAudioManager> _audioManager;
    Audio::AudioReference _soundShow;
    Ref<Localization::LocalizationModule> _locale;
    Ref<CanvasGroup> _group;
    /// Moves the three heights to the entity that the notice is about.
    float _offset = 0;
    float _showYPosition = 0;
    float _hideYPosition = 250;
    float _targetYPosition = 0;
    float _appearMoveSeconds = 1.5f;
    float _appearFadeSeconds = 1;
    float _disappearMoveSeconds = 1;
    float _disappearFadeSeconds = 1;
};

} // namespace Core::UI
