/*
 * Takes a window through its life: it wakes at scale zero, grows to full size as it opens, and
 * fades its veil and plays its animation both ways. Input is blocked for as long as either
 * animation runs. The veil goes through the shared veil manager, because windows may be stacked.
 */
#include "ui/Core.UI/Windows/Window.h"

#include "ui/Core.UI/Controls/ClickHandler.h"
#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Veils/UIVeilManager.h"

namespace Core::UI {

void Window::Describe(Fields& field) {
    field("_container", _container);
    field("_soundShow", _soundShow);
    field("_soundHide", _soundHide);
}

void Window::Inject(Injector& in) {
    in(_veilManager);
    in.Optional(_audioManager);
}

void Window::Expose(Actions& action) {
    action("Hide", &UIModelComponent::Hide);
}

void Window::OnAwake() {
    if (!_container) {
        _container = Owner().GetOrAddComponent<UIContainer>();
    }
    if (Veil()) {
        Veil()->OnClick.Connect(this, &Window::OnVeilClick);
    }
    if (Close()) {
        Close()->OnClick.Connect(this, &Window::OnCloseClick);
    }
    // Keeps the window unseen between its creation and ShowCompletion, which sets the scale back
    // to 1.
    Root().Owner().SetLocalScale(0);
}

Task<> Window::ShowInitiation(CancellationToken token) {
    EventSystemContainer::RegisterBackButtonListener(this);
    PlaySound(_soundShow, token);
    return {};
}

Task<> Window::ShowCompletion(CancellationToken token) {
    Root().Owner().SetLocalScale(1);
    // Lives until the coroutine ends, so input also returns if the animation is cut short.
    const InputBlocker blocker(GetType().Name());
    GetCanvasGroup().SetInteractable(false);
    if (Veil()) {
        // A new instance has its veil at full strength, which would leave nothing to fade in.
        Veil()->Hide({}, true).Forget();
        _veilManager->Show(Veil(), !GetAnimator()).Forget();
    }
    if (GetAnimator()) {
        co_await GetAnimator()->Show(token);
    }
    GetCanvasGroup().SetInteractable(true);
}

Task<> Window::HideInitiation(CancellationToken token) {
    PlaySound(_soundHide, token);
    const InputBlocker blocker(GetType().Name());
    // Not switched on again here, since the window is going; the next ShowCompletion does that.
    GetCanvasGroup().SetInteractable(false);
    _veilManager->Hide(Veil(), !GetAnimator()).Forget();
    if (GetAnimator()) {
        co_await GetAnimator()->Hide(token);
    }
}

Task<> Window::HideCompletion(CancellationToken) {
    EventSystemContainer::UnregisterBackButtonListener(this);
    return {};
}

void Window::OnReleased() {
    // A window may be released without having hidden properly, so the listener and the veil are
    // cleared here too.
    EventSystemContainer::UnregisterBackButtonListener(this);
    // Veil() reads through the container, so it must not be called without one.
    if (_veilManager && _container) {
        _veilManager->Hide(Veil(), true).Forget();
    }
}

void Window::OnBackButton() {
    Hide().Forget();
}

void Window::OnVeilClick() {
    Hide().Forget();
}

void Window::OnCloseClick() {
    Hide().Forget();
}

void Window::PlaySound(const Audio::AudioReference& sound, CancellationToken token) const {
    if (_audioManager) {
        _audioManager->PlaySound(sound, std::move(token));
    }
}

} // namespace Core::UI
