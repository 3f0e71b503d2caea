#pragma once

#include "foundation/Core.Common/AssetCatalogToolkit.h"

namespace Game::ExportedContent {

/// Keeps downloaded bundles, unpacked. A bundle is one line of JSON that maps each file's path to its size in bytes,
/// followed by those files end to end; its hash is the MD5 of all that.
struct BundleCache {
    /// The folder with the bundle's files, which are downloaded unless they are there already. None, with a warning,
    /// when the download fails or is not what the hash says. Throws for a name or path that leads out of the cache.
    static Task<std::optional<Path>> Fetch(ResourceLocation bundle, std::function<void(float)> onProgress,
                                           CancellationToken token);
};

} // namespace Game::ExportedContent
