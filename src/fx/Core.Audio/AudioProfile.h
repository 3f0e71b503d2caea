/*
 * Stores the music and sound switches as named profile fields, both on by default, and changes
 * them through the record's `Set`.
 */
#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::Audio {

/// The player's audio switches.
class AudioProfile final : public ProfileRecord {
    ENGINE_TYPE(AudioProfile, ProfileRecord)

    void Describe(Fields& field) override {
        field("Music", _music);
        field("Sound", _sound);
        Super::Describe(field);
    }

    bool Music() const { return _music; }
    bool Sound() const { return _sound; }

    // Both give back the value.
    bool SetMusic(bool on) {
        Set(_music, on);
        return on;
    }
    bool SetSound(bool on) {
        Set(_sound, on);
        return on;
    }

private:
    bool _music = true;
    bool _sound = true;
};

} // namespace Core::Audio
