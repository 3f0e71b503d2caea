#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Game::ExportedContent {

/// Says that this build can run a campaign type.
struct ContentConfiguration {
    void Describe(Fields& field);

    /// For authoring: a new generation, made for this version of the game alone.
    void UpgradeGeneration();
    /// For authoring: the generation also fits this version.
    void UpdateGeneration();

    /// Its records are kept in the class of this name followed by "Profile". Absent, the type stands in.
    std::optional<std::string> Supertype;
    std::string Type;
    /// The only one that is accepted.
    int Generation = 0;
    std::optional<std::string> MinClientVersion;
    std::optional<std::string> MaxClientVersion;
};

/// The campaign types of one kind of content.
class ContentSettings : public Asset {
    ENGINE_TYPE(ContentSettings, Asset)

    void Describe(Fields& field) override { field("_configurations", _configurations); }

    /// Null when there is none.
    const ContentConfiguration* Get(std::string_view type) const;
    /// For this run, unless the type is known already.
    void Add(ContentConfiguration configuration);

    /// -1 for an unknown type.
    int GetGeneration(std::string_view type) const;
    std::string GetSupertype(const std::string& type) const;
    // By default, this version.
    std::string GetMinClientVersion(std::string_view type) const;
    std::string GetMaxClientVersion(std::string_view type) const;

private:
    std::string TextOf(std::string_view type, std::optional<std::string> ContentConfiguration::* member,
                       const std::string& fallback) const;

    std::vector<ContentConfiguration> _configurations;
    std::vector<ContentConfiguration> _runtime;
};

} // namespace Game::ExportedContent
