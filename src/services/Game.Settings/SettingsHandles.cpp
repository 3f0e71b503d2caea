/*
 * Flips music, sound and haptics in their managers and shows the result on three state containers.
 * No switch value is kept here: a toggle writes to the manager, then `Refresh` reads everything
 * back. Either manager may be absent, and its toggles then do nothing.
 */
#include "services/Game.Settings/SettingsHandles.h"

#include "engine/scene/Entity.h"
#include "engine/scene/WiredEvent.h"

namespace Game::Settings {

void SettingsHandles::Describe(Fields& field) {
    field("_musicContainer", _musicContainer);
    field("_soundContainer", _soundContainer);
    field("_hapticContainer", _hapticContainer);
}

void SettingsHandles::Inject(Injector& in) {
    in.Optional(_audioManager);
    in.Optional(_hapticManager);
    in(_tracker);
}

void SettingsHandles::Expose(Actions& action) {
    action("OnMusicToggle", &SettingsHandles::OnMusicToggle);
    action("OnSoundToggle", &SettingsHandles::OnSoundToggle);
    action("OnHapticToggle", &SettingsHandles::OnHapticToggle);
}

// A missing manager reads as "Off". The haptic switch is also deactivated when its manager is
// missing or reports haptics as unavailable. The containers themselves are not optional here.
void SettingsHandles::Refresh() {
    const auto state = [](bool on) { return on ? "On" : "Off"; };
    _musicContainer->SetState(state(_audioManager && _audioManager->Music()));
    _soundContainer->SetState(state(_audioManager && _audioManager->Sound()));
    _hapticContainer->Owner().SetActive(_hapticManager && _hapticManager->IsAvailable());
    _hapticContainer->SetState(state(_hapticManager && _hapticManager->Enabled()));
}

void SettingsHandles::OnMusicToggle() {
    if (_audioManager) {
        _audioManager->SetMusic(!_audioManager->Music());
        Refresh();
        // Read back after the change, so the event reports the new value: music that was on is
        // tracked as off.
        _tracker->TrackButton("music", _audioManager->Music());
    }
}

void SettingsHandles::OnSoundToggle() {
    if (_audioManager) {
        _audioManager->SetSound(!_audioManager->Sound());
        Refresh();
        _tracker->TrackButton("sound", _audioManager->Sound());
    }
}

void SettingsHandles::OnHapticToggle() {
    if (_hapticManager) {
        _hapticManager->SetEnabled(!_hapticManager->Enabled());
        // Plays one light pulse on turning haptics on, and none on turning them off.
        if (_hapticManager->Enabled()) {
            _hapticManager->Play(Haptic::HapticType::LightImpact, 1, 0);
        }
        Refresh();
        _tracker->TrackButton("haptic", _hapticManager->Enabled());
    }
}

} // namespace Game::Settings
