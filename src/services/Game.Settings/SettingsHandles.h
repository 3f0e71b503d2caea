#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"
#include "services/Game.Settings/SettingsTracker.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Settings {

/// The switches for music, sound and vibration. Their values live in the audio and haptic services.
class SettingsHandles final : public Component {
    ENGINE_TYPE(SettingsHandles, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    void Refresh();

private:
    void OnMusicToggle();
    void OnSoundToggle();
    void OnHapticToggle();

    Ref<Audio::IAudioManager> _audioManager;
    Ref<Haptic::IHapticManager> _hapticManager;
    Ref<SettingsTracker> _tracker;
    Ref<UI::StateViewContainer> _musicContainer;
    Ref<UI::StateViewContainer> _soundContainer;
    Ref<UI::StateViewContainer> _hapticContainer;
};

} // namespace Game::Settings
