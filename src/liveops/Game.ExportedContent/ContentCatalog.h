#pragma once

#include "foundation/Core.Common/AssetCatalogToolkit.h"

namespace Game::ExportedContent {

/// Whether a name from remote data is safe as one step of a path.
bool IsPlainName(std::string_view name);

/// A pack's "catalog.json": under the id of a content, the locations of its assets, which depend on its bundles.
struct ContentCatalog {
    void Describe(Fields& field) { field("Locations", Locations); }

    /// The remote bundles of `content` whose ids start with `prefix`. None when the catalogue lacks that content.
    std::optional<std::vector<ResourceLocation>> Bundles(const std::string& content, std::string_view prefix) const;

    OrderedMap<std::string, std::vector<ResourceLocation>> Locations;
};

} // namespace Game::ExportedContent
