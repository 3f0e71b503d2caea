#include "app/Core.Transitions/CoreLoadingScreen.h"

namespace Core {

void CoreLoadingScreen::Describe(Fields& field) {
    field("_animator", _animator);
    field("_showDelay", _showDelay);
    field("_hideDelay", _hideDelay);
    field("_beforeOpenDelay", _beforeOpenDelay);
    field("_openSfx", _openSfx);
    field("_openSfxDelay", _openSfxDelay);
    field("_closeSfx", _closeSfx);
    field("_closeSfxDelay", _closeSfxDelay);
}

Task<> CoreLoadingScreen::ShowCompletion(CancellationToken token) {
    PlaySound(_openSfx, _openSfxDelay, token).Forget();
    co_await Delay(_beforeOpenDelay, token);
    _animator->SetTrigger("Activate");
    co_await Delay(_showDelay, token);
}

Task<> CoreLoadingScreen::PlayHideAnimation() {
    _animator->SetTrigger("Complete");
    PlaySound(_closeSfx, _closeSfxDelay, {}).Forget();
    co_await Delay(_hideDelay);
}

Task<> CoreLoadingScreen::PlaySound(Audio::AudioReference sound, float delay, CancellationToken token) {
    co_await Delay(delay, token);
    if (_audioManager) {
        _audioManager->PlaySound(sound, token);
    }
}

} // namespace Core
