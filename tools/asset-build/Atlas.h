#pragma once

#include "SourceError.h"

namespace AssetBuild {

/// Renders the drawings of the folder `assets`/art/`name` into "<name>.atlas.json" and its PNG pages in `output`.
/// "<name>.atlas.d" beside them lists the files that were read, for the build system.
void BuildAtlas(const Path& assets, const std::string& name, const Path& output);

} // namespace AssetBuild
