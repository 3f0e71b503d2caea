#pragma once

#include "SourceError.h"

namespace AssetBuild {

/// Renders a score (.abc), played on the instruments of `soundFont`, or a recipe (.sox) into the Ogg file `output`.
void BuildSound(const Path& source, const Path& soundFont, const Path& output);

} // namespace AssetBuild
