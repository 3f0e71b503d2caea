#pragma once

#include "engine/animation/Animator.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/UIComponent.h"

namespace Core {

/// The storeroom's shutter, which comes down over the map and goes up on the level.
class CoreLoadingScreen final : public UI::UIComponent {
    ENGINE_TYPE(CoreLoadingScreen, UI::UIComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in.Optional(_audioManager); }

    Task<> PlayHideAnimation();

private:
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> PlaySound(Audio::AudioReference sound, float delay, CancellationToken token);

    Ref<Audio::IAudioManager> _audioManager;
    Ref<Animator> _animator;
    Audio::AudioReference _openSfx;
    Audio::AudioReference _closeSfx;
    // In seconds.
    float _showDelay = 0;
    float _hideDelay = 0;
    float _beforeOpenDelay = 0;
    float _openSfxDelay = 0;
    float _closeSfxDelay = 0;
};

} // namespace Core
