#pragma once

#include "foundation/Core.Common/AssetReference.h"

namespace Core::Audio {

class AudioAsset;

/// Names an `AudioAsset`; or a clip itself, such as "audio/ui/click", to be played as it is.
class AudioReference : public AssetReference<AudioAsset> {
public:
    using AssetReference::AssetReference;
};

} // namespace Core::Audio
