#pragma once

#include "foundation/Core.Common/AssetReference.h"

namespace Core {

BOOST_DEFINE_ENUM_CLASS(AssetPlayMode, Fast, Virtual, Packed, Runtime)

/// Where a catalogue of downloadable content says that something is: an asset, or a bundle that assets depend on.
struct ResourceLocation {
    void Describe(Fields& field);
    bool operator==(const ResourceLocation&) const = default;

    std::string PrimaryKey;
    /// A path or an address, which may hold tokens for `Remap`.
    std::string InternalId;
    bool IsBundle = false;
    std::vector<ResourceLocation> Dependencies;
    /// Of a bundle: its name in the cache, and the hash of this version of it.
    std::string BundleName;
    std::string Hash;
};

/// Questions about the asset catalogue as a whole, and the addresses of bundles.
struct AssetCatalogToolkit {
    static constexpr AssetPlayMode PlayMode = AssetPlayMode::Runtime;

    /// From now on `token` stands for `value` in the ids of bundles.
    static void Remap(const std::string& token, std::string value);
    /// A bundle's id with the tokens filled in, and forward slashes if it is a web address. Other ids stay as they are.
    static std::string Transform(const ResourceLocation& location);
    /// The direct dependencies that come from a remote or remapped place, each once.
    static std::vector<ResourceLocation> LocateDependencies(const std::vector<ResourceLocation>& locations);

    /// Null when no locator knows the key.
    static const AssetLocation* Locate(std::string_view key) { return Assets::Locate(key); }
    static bool Contains(std::string_view key) { return Locate(key) != nullptr; }

    /// Logs which locators know `guid`.
    static void TraceResourceLocators(std::string_view source, std::string_view guid);
    /// Every key of every locator.
    static std::string TraceResourceLocatorsDetailed();
};

} // namespace Core
