/*
 * Bundles a clip with its volume, pitch range, looping and two fades. The setup comes from
 * `Describe`, or from the defaults when the asset is built around a bare clip; callers then only
 * read it.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.Audio/AudioReference.h"
#include "interfaces/Core.Interface.Audio/FadeSettings.h"

namespace Core::Audio {

/// A sound or a track, and how it is played.
class AudioAsset final : public ReferencedAsset<AudioReference> {
    ENGINE_TYPE(AudioAsset, ReferencedAsset<AudioReference>)

    explicit AudioAsset(std::shared_ptr<AudioClip> clip = nullptr) : _audioClip(std::move(clip)) {}

    void Describe(Fields& field) override;

    const std::shared_ptr<AudioClip>& Clip() const { return _audioClip; }
    float Volume() const { return _volume; }
    /// Each play draws its own.
    const RangeFloat& Pitch() const { return _pitch; }
    bool Loop() const { return _loop; }
    const FadeSettings& FadeIn() const { return _fadeIn; }
    const FadeSettings& FadeOut() const { return _fadeOut; }

private:
    std::shared_ptr<AudioClip> _audioClip;
    float _volume = 1;
    // Equal ends leave the pitch unchanged by default.
    RangeFloat _pitch{1, 1};
    bool _loop = false;
    // Both default fades last 0 seconds, so `HasFade` is false for them until a duration is set.
    FadeSettings _fadeIn = FadeSettings::Create(0, 1, 0);
    FadeSettings _fadeOut = FadeSettings::Create(1, 0, 0);
};

} // namespace Core::Audio
