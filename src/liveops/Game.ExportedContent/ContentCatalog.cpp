/*
 * Checks names that are to become steps of a path, and finds a content's bundles by its
 * dependencies and an id prefix.
 */
#include "liveops/Game.ExportedContent/ContentCatalog.h"

namespace Game::ExportedContent {

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the searched set, which a plain literal would end at.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::optional<std::vector<ResourceLocation>> ContentCatalog::Bundles(const std::string& content,
                                                                     std::string_view prefix) const {
    const auto* locations = Locations.Find(content);
    if (!locations) {
        return std::nullopt;
    }
    std::vector<ResourceLocation> bundles = AssetCatalogToolkit::LocateDependencies(*locations);
    // A known content without matching bundles gives an empty list, not none.
    std::erase_if(bundles, [&](const auto& bundle) { return !bundle.InternalId.starts_with(prefix); });
    return bundles;
}

} // namespace Game::ExportedContent
