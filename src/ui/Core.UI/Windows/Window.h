#pragma once

#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/UIModelComponent.h"
#include "ui/Core.UI/Windows/UIContainer.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core::UI {

class UIVeilManager;

/// A screen with a veil behind it, an animation in and out, and three ways to close it. Windows derive from `WindowOf`,
/// and an override of a table or a step calls this class's as well.
class Window : public UIModelComponent, public IBackButtonListener {
    ENGINE_TYPE(Window, UIModelComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    /// A button can be wired to "Hide".
    void Expose(Actions& action) override;

protected:
    void OnAwake() override;
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    Task<> HideCompletion(CancellationToken token) override;
    void OnReleased() override;

    /// True lets the back key through to whatever lies beneath.
    virtual bool SkipBackButton() const { return false; }
    // Each hides the window.
    void OnBackButton() override;
    virtual void OnVeilClick();
    virtual void OnCloseClick();

    RectTransform& Root() const { return *_container->Root; }
    // Each may be absent.
    const Ref<UIVeil>& Veil() const { return _container->Veil; }
    const Ref<UIAnimator>& GetAnimator() const { return _container->Animator; }
    const Ref<ClickHandler>& Close() const { return _container->Close; }
    const Ref<Audio::IAudioManager>& GetAudioManager() const { return _audioManager; }

    const Audio::AudioReference& SoundShow() const { return _soundShow; }
    const Audio::AudioReference& SoundHide() const { return _soundHide; }
    void PlaySound(const Audio::AudioReference& sound, CancellationToken token = {}) const;

private:
    bool Skip() const final { return SkipBackButton(); }

    Ref<UIVeilManager> _veilManager;
    Ref<Audio::IAudioManager> _audioManager;
    /// By default, that of its own entity.
    Ref<UIContainer> _container;
    Audio::AudioReference _soundShow{"audio/ui/window-show"};
    Audio::AudioReference _soundHide{"audio/ui/window-hide"};
};

template <class TModel>
using WindowOf = UIComponentOf<TModel, Window>;

} // namespace Core::UI
