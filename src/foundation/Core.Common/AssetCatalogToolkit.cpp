/*
 * Turns catalogue locations into usable addresses and reports what the locators hold. `Remap`
 * fills a token table held through `PerRun`; `Transform` reads it to rewrite bundle ids, and
 * `LocateDependencies` reads it, through `IsRemote`, to pick out remote dependencies. Tokens
 * therefore have to be registered before either of those runs. The two trace methods do not use
 * the table and build their text from `Assets::Locators()`.
 */
#include "foundation/Core.Common/AssetCatalogToolkit.h"

namespace Core {
namespace {

struct Mapping {
    OrderedMap<std::string, std::string> tokens;
};

bool IsRemote(const ResourceLocation& location) {
    const auto holds = [&](std::string_view text) { return location.InternalId.find(text) != std::string::npos; };
    // The id is tested as stored, before any replacement, so one that holds a token counts as
    // remote whatever the token stands for.
    return holds("://") ||
           std::ranges::any_of(PerRun<Mapping>().tokens, [&](const auto& entry) { return holds(entry.first); });
}

/// A file on the device depends on no bundle.
std::string Trace(std::string_view prefix, const AssetLocation& location) {
    return fmt::format("{}{}: {} - dependencies: False\n", prefix, location.File.string(), location.Address);
}

} // namespace

void ResourceLocation::Describe(Fields& field) {
    field("PrimaryKey", PrimaryKey);
    field("InternalId", InternalId);
    field("IsBundle", IsBundle);
    field("Dependencies", Dependencies);
    field("BundleName", BundleName);
    field("Hash", Hash);
}

void AssetCatalogToolkit::Remap(const std::string& token, std::string value) {
    PerRun<Mapping>().tokens.Set(token, std::move(value));
}

std::string AssetCatalogToolkit::Transform(const ResourceLocation& location) {
    std::string id = location.InternalId;
    if (!location.IsBundle) {
        return id;
    }
    // Replacements run one after another on the same string, so a value may itself hold a token
    // whose turn comes later: with `{A}` as `{B}/x` and then `{B}` as `y`, `{A}` ends as `y/x`.
    for (const auto& [token, value] : PerRun<Mapping>().tokens) {
        id = Replace(id, token, value);
    }
    // Tested after the replacement, because the scheme itself may come from a token.
    return id.starts_with("http://") || id.starts_with("https://") ? Replace(id, "\\", "/") : id;
}

std::vector<ResourceLocation> AssetCatalogToolkit::LocateDependencies(const std::vector<ResourceLocation>& locations) {
    OrderedSet<ResourceLocation> remote;
    for (const ResourceLocation& location : locations) {
        // Goes one level down: neither the location itself nor the dependencies of a dependency
        // are tested.
        for (const ResourceLocation& dependency : location.Dependencies) {
            if (IsRemote(dependency)) {
                remote.insert(dependency);
            }
        }
    }
    return {remote.begin(), remote.end()};
}

void AssetCatalogToolkit::TraceResourceLocators(std::string_view source, std::string_view guid) {
    std::string text = fmt::format("Trace Locators: {}\n", source);
    for (const auto& locator : Assets::Locators()) {
        const AssetLocation* location = locator->Find(guid);
        text += CompositeFormat("{0}: {1} locations, ref: {2}\n",
                                {locator->Id(), locator->Locations().size(), location != nullptr});
        text += location ? Trace("-", *location) : "";
    }
    Log::Info(text);
}

std::string AssetCatalogToolkit::TraceResourceLocatorsDetailed() {
    std::string text = "Trace Locators Detailed\n";
    for (const auto& locator : Assets::Locators()) {
        text += fmt::format("{}: {} locations\n", locator->Id(), locator->Locations().size());
        for (const auto& [key, location] : locator->Locations()) {
            text += fmt::format("-key: {}\n{}", key, Trace("--", location));
        }
    }
    return text;
}

} // namespace Core
